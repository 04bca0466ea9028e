#pragma once
// A candidate shot: a camera placement rule with a priority. Any number may exist; the
// CameraBrain shows the one with the highest priority and blends when that changes. Each
// frame (RenderSystem's late update) it moves its own object: toward the follow target plus
// an offset, with damping, and turns to the look-at target. Without targets it stays where
// its transform puts it. Targets that are destroyed are let go.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraPose.h"

namespace engine {

class VirtualCamera : public CopyableComponent<VirtualCamera> {
 public:
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }

  Transform* Follow() const { return follow_.Get(); }
  void SetFollow(Transform* target) { follow_.Reset(target); }
  Vec3 FollowOffset() const { return followOffset_; }  // world axes, m
  void SetFollowOffset(Vec3 offset) { followOffset_ = offset; }
  // Seconds to close about 63 % of the gap to the follow point; 0 follows rigidly.
  float FollowDamping() const { return followDamping_; }
  void SetFollowDamping(float seconds) { followDamping_ = seconds < 0 ? 0 : seconds; }

  Transform* LookAt() const { return lookAt_.Get(); }
  void SetLookAt(Transform* target) { lookAt_.Reset(target); }

  float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

  // Moves and turns the owner by the rules above for a frame of `dt` seconds. The first step
  // after the camera is enabled jumps straight to the follow point.
  void Step(float dt);
  // The owner's current placement and this camera's lens.
  CameraPose Pose() const;
  // Larger for cameras enabled later; breaks priority ties in their favour.
  uint64_t EnableOrder() const { return enableOrder_; }
  const char* TypeName() const override { return "VirtualCamera"; }

 protected:
  void OnEnable() override;

 private:
  int priority_ = 0;
  Ref<Transform> follow_;
  Vec3 followOffset_{0, 2, -6};
  float followDamping_ = 0.25f;
  Ref<Transform> lookAt_;
  float fieldOfView_ = 60;
  bool snapNext_ = true;
  uint64_t enableOrder_ = 0;
};

}  // namespace engine
