/*
 * Places a camera object from its follow and look-at targets. Step writes the owner's transform
 * and Pose reads it back with the field of view, so a pose reflects the latest Step.
 */
#include "engine/render/VirtualCamera.h"

#include <cmath>

#include "engine/render/CameraView.h"

namespace engine {

namespace {
uint64_t enableCounter = 0;
}

void VirtualCamera::OnEnable() {
  enableOrder_ = ++enableCounter;
  snapNext_ = true;
}

void VirtualCamera::Step(float dt) {
  Transform& self = OwnerTransform();
  if (Transform* target = follow_.Get()) {
    Vec3 goal = target->Position() + followOffset_;
    if (snapNext_ || followDamping_ <= 0) {
      self.SetPosition(goal);
    } else {
      // Exponential approach: the same path whatever the frame rate.
      float keep = std::exp(-std::max(dt, 0.f) / followDamping_);
      // The gap shrinks by exp(-dt / damping): with damping 0.25 and dt 0.25, a 1 m gap becomes
      // about 0.37 m.
      self.SetPosition(goal + (self.Position() - goal) * keep);
    }
  }
  // Cleared even without a follow target, so a target set later is approached with damping.
  snapNext_ = false;
  if (Transform* target = lookAt_.Get()) {
    Vec3 towards = target->Position() - self.Position();
    // With the two points almost together there is no direction to face, so the old rotation
    // stays.
    if (glm::length(towards) > 1e-4f) self.SetRotation(CameraView::LookRotation(towards));
  }
}

CameraPose VirtualCamera::Pose() const {
  const Transform& t = OwnerTransform();
  return {t.Position(), t.Rotation(), fieldOfView_};
}

}  // namespace engine
