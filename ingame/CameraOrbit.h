#pragma once
// A camera that circles a point: each frame, while `target` is set, it moves `orbitSpeed`
// radians per second round the target on a horizontal circle of radius `distance`, keeping
// its own height, and turns to look at the target. Put it on a virtual camera without follow
// or look-at targets (or on a plain camera); nothing happens while `target` is unset.
// `orbitAxis` is carried for authors and not used: the circle is always about the world's up.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class CameraOrbit : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  float distance = 10;                        // m
  float orbitSpeed = 10;                      // rad/s; a full circle takes 2π / orbitSpeed s
  engine::Vec3 orbitAxis = engine::Axis::Up;  // not used by the motion

  float CurrentAngle() const { return currentAngle; }  // rad, from the target's +x toward +z

  const char* TypeName() const override { return "CameraOrbit"; }

 protected:
  void OnUpdate() override;

 private:
  float currentAngle = 0;  // rad
};
