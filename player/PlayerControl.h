#pragma once
// A free-walking character, separate from the ragdoll: moves its object's character
// controller by the "Vertical" and "Horizontal" axes, boosted by Left Shift for the frame in
// which it went down, and follows the ground found 2 m ahead.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"

class PlayerControl : public engine::CopyableComponent<PlayerControl, engine::Behaviour> {
 public:
  float walk = 1.0f;     // m/s; replaced by speed when the script starts
  float run = 1.5f;      // speed factor of the boost
  float speed = 10;      // m/s, current
  engine::Vec3 dir{0};   // last movement direction
  engine::Vec3 dirY{0};  // vertical correction toward the ground (only y is set), m
  engine::Vec3 rayOrigin{0};
  const char* TypeName() const override { return "PlayerControl"; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::CharacterController> characterController;
};
