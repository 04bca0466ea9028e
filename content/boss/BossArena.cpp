/*
 * Builds a playable boss scene from a stage and a background prefab and connects the run's models
 * to them. The scene manager calls the builder on each load; it starts the character's run, then
 * hands the models to a director object that lives as long as the scene. The finish countdown and
 * the boss's loss of balance both lead to the director, which derives the camera's state from the
 * two together. Restarting loads the active scene again by name, so a fresh director starts with
 * nothing carried over.
 */
#include "content/boss/BossArena.h"

#include <memory>

#include "content/stages/FlipSandbox.h"
#include "content/stages/FlipSandboxHud.h"
#include "content/stages/StageLayouts.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "host/audio/BKMusic.h"
#include "ingame/BossPuppet.h"
#include "ingame/CameraModel.h"
#include "ingame/CameraVM.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {

using engine::GameObject;

// Holds the run's models while the scene lives, shows the finish camera during the finish
// countdown and once the boss has fallen, and reloads the scene on R.
class BossArenaDirector : public engine::Behaviour {
 public:
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<CameraModel> camera;
  // Once set, this stays set until the scene is loaded again.
  bool bossFell = false;

  // Works the state out anew from both causes, so a countdown that ends after the boss has fallen
  // leaves the finish camera on. Does nothing without a camera model.
  void Show() {
    if (camera) camera->SetCountDown(bossFell || (player && player->IsCountDown().Value()));
  }

 protected:
  void OnUpdate() override {
    if (engine::Input::GetKeyDown("R"))
      engine::SceneManager::Load(engine::SceneManager::ActiveScene().Name());
  }
};

// Returns null after a warning when the prefab can't be loaded. The builder gives up only when the
// stage is missing; the background is optional.
GameObject* Instantiate(const char* path) {
  auto prefab = engine::ResourceStore::Default().Load<engine::Prefab>(path);
  if (!prefab) engine::Log::Warning(std::string("BossArena: nothing to build at \"") + path + "\"");
  return prefab ? prefab->Instantiate() : nullptr;
}

void Build() {
  GameObject* stage = Instantiate(BossArenaStage);
  Instantiate(BossArenaBackground);
  GameObject::Create("BKMusic")->AddComponent<BKMusic>();
  if (!stage) return;
  auto* director = GameObject::Create("BossArena")->AddComponent<BossArenaDirector>();
  director->player = StartFlipSandboxRun(stage);
  // The camera model is in place before the subscriptions below, so Show() finds it from their
  // first call.
  if (auto* cameras = stage->GetComponentInChildren<CameraVM>()) {
    director->camera = std::make_shared<CameraModel>();
    cameras->Init(director->camera);
  }
  if (director->player) {
    // The callback holds a bare pointer to the director, so the subscription is tied to the
    // director's own object and ends with it.
    director->player->IsCountDown()
        .AsObservable()
        .Subscribe([director](bool) { director->Show(); })
        .AddTo(&director->Owner());
    engine::Transform* holder = stage->GetTransform().FindChild("Player");
    GameObject::Create("Hud")->AddComponent<FlipSandboxHud>(
        director->player, holder->Child(0)->Owner().GetComponent<PlayerViewModel>());
  }
  if (auto* boss = stage->GetComponentInChildren<BossPuppet>()) {
    boss->OnLoseBalance()
        .Subscribe([director] {
          director->bossFell = true;
          director->Show();
        })
        .AddTo(&director->Owner());
  }
}

}  // namespace

void RegisterBossArena() {
  RegisterStageLayouts();
  engine::SceneManager::Register(BossArenaScene, -1, Build);
}
