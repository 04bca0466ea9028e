#pragma once
// A turning prop: every physics step its kinematic body turns about its own X axis by speed ×
// the step's length. One named "SpinWheel" tumbles as well: about its own Y axis by −speed ×
// the step's length and about its own Z axis by a fixed 4° every step. A rotater on an object
// without a body says so once and stands still.
#include "ingame/gimmicks/GimmickBehaviour.h"

namespace engine {
class Rigidbody;
}

class Rotater : public GimmickBehaviour {
 public:
  static constexpr const char* SpinWheelName = "SpinWheel";
  static constexpr float SpinWheelRoll = 4;  // degrees per physics step about Z, not timed

  float speed = 0;  // degrees per second

  const char* TypeName() const override { return "Rotater"; }

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  engine::Rigidbody* body_ = nullptr;
};
