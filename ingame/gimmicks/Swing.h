#pragma once
// A swinging prop: from its start its local rotation swings to (0, −90, 50)° and back, 2 s
// each way along the shorter arc at an even pace, for ever. The swing is stepped with the
// physics, so its kinematic body is swept by the same stretch every step. A swing on an object
// without a body says so once and stands still.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "ingame/gimmicks/GimmickBehaviour.h"

class Swing : public GimmickBehaviour {
 public:
  static constexpr engine::Vec3 Target{0, -90, 50};  // degrees, local Euler angles
  static constexpr float Seconds = 2;                // one way

  const char* TypeName() const override { return "Swing"; }

 protected:
  void OnStart() override;

 private:
  engine::Tween swing_;
};
