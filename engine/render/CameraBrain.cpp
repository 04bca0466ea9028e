/*
 * Turns the highest-priority shot into the camera's placement. Step asks Choose for the shot,
 * starts or advances a blend, and leaves the result in output_ for Place to write to the transform
 * and lens. output_ persists between steps, so it also serves as the start of the next blend, and
 * StartFrom seeds it.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

VirtualCamera* CameraBrain::Choose(const std::vector<VirtualCamera*>& cameras) {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras) {
    if (!best || c->Priority() > best->Priority() ||
        (c->Priority() == best->Priority() && c->EnableOrder() > best->EnableOrder()))
      best = c;
  }
  return best;
}

void CameraBrain::StartFrom(const CameraPose& pose) {
  // With no live shot, the next one chosen counts as a change, so Step blends from this pose.
  live_.Reset(nullptr);
  hadShot_ = true;
  blending_ = false;
  output_ = pose;
  Place();
}

void CameraBrain::Step(float dt, const std::vector<VirtualCamera*>& cameras) {
  VirtualCamera* chosen = Choose(cameras);
  if (!chosen) return;  // no shot: the camera stays where it is
  if (chosen != live_.Get()) {
    if (hadShot_ && blendSeconds_ > 0) {
      // Taken from the pose last shown, even mid-blend, so an interrupted blend changes course
      // without a jump.
      blendFrom_ = output_;
      blendElapsed_ = 0;
      blending_ = true;
    }
    live_.Reset(chosen);
  }
  hadShot_ = true;
  CameraPose target = chosen->Pose();
  if (blending_) {
    blendElapsed_ += dt;
    float t = blendElapsed_ / blendSeconds_;
    if (t >= 1) {
      blending_ = false;
      output_ = target;
    } else {
      output_ = BlendPoses(blendFrom_, target, EaseInOut(t));
    }
  } else {
    output_ = target;
  }
  Place();
}

void CameraBrain::Place() {
  Transform& self = OwnerTransform();
  self.SetPosition(output_.position);
  self.SetRotation(output_.rotation);
  if (Camera* camera = camera_.Get(Owner())) camera->SetFieldOfView(output_.fieldOfView);
}

}  // namespace engine
