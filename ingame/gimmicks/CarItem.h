#pragma once
// A car a CarGenerate spawned: its body is pushed along its forward axis every physics step,
// and it removes itself 5 s after it starts, or at once when it touches an object tagged
// "DestoryObject" (the end of its road). Removing itself takes the whole copy it was spawned
// with (a template's root may hold the car below it), or else its own object.
#include "engine/core/Object.h"
#include "ingame/gimmicks/GimmickBehaviour.h"

namespace engine {
class Rigidbody;
}

class CarItem : public GimmickBehaviour {
 public:
  static constexpr float Lifetime = 5;  // s
  static constexpr const char* RemoverTag = "DestoryObject";

  float _speed = 10;  // N, the push along its forward axis, set in the scene
  engine::Ref<engine::GameObject> spawnedWith;  // the copy's root, set by the spawner

  const char* TypeName() const override { return "CarItem"; }
  void OnContactBegin(const engine::Contact& contact) override { Touched(contact); }
  void OnTriggerBegin(const engine::Contact& contact) override { Touched(contact); }

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  void Touched(const engine::Contact& contact);
  void Remove();
  engine::Rigidbody* _rigidbody = nullptr;
};
