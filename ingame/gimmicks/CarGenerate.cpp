/*
 * Puts car copies into the scene on a repeating timer that the start hook sets going. Each copy
 * takes the spawner's own pose and is told which root it belongs to.
 */
#include "ingame/gimmicks/CarGenerate.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "ingame/gimmicks/CarItem.h"

void CarGenerate::Init() {
  // The old repeat is cancelled first; otherwise a second call would leave two timers spawning
  // side by side.
  if (spawning_) CancelCall(spawning_);
  spawning_ = 0;
  if (carPrefab.empty()) {
    Refuse("has no carPrefab templates; it spawns nothing");
    return;
  }
  interval_ = engine::Random::Range(MinInterval, MaxInterval);
  spawning_ = CallRepeating([this] { Generate(); }, interval_, interval_);
}

engine::GameObject* CarGenerate::Generate() {
  if (carPrefab.empty()) return nullptr;
  const int index = engine::Random::Range(0, static_cast<int>(carPrefab.size()));
  const std::shared_ptr<engine::Prefab>& prefab = carPrefab[static_cast<size_t>(index)];
  // An empty slot in the list yields no car this time, and the repeat goes on.
  engine::GameObject* car = prefab ? prefab->Instantiate() : nullptr;
  if (!car) return nullptr;
  // A car below the copy's root needs this link to take the whole copy with it when it removes
  // itself.
  for (CarItem* item : car->GetComponentsInChildren<CarItem>(true)) item->spawnedWith = car;
  engine::Transform& t = car->GetTransform();
  t.SetPosition(OwnerTransform().Position());
  t.SetRotation(OwnerTransform().Rotation());
  return car;
}
