#pragma once
// The contact rule of a foot: touching an object tagged "Clear" reaches the goal; touching one
// tagged "Killer" shows the impact effect for 1 s at the foot and crashes the run (without the
// pending-landing flag that other body parts set).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class PlayerFoot : public engine::CopyableComponent<PlayerFoot, engine::Behaviour> {
 public:
  static constexpr float ThudSeconds = 1;  // game time the impact effect lives

  // Template of the impact effect (usually kept inactive); copied at the foot on a crash.
  engine::Ref<engine::GameObject> thud;

  void OnContactBegin(const engine::Contact& contact) override;
  const char* TypeName() const override { return "PlayerFoot"; }
};
