/*
 * Turns body, head and eye bones towards a look point late in the frame. OnLateUpdate first runs
 * the owner's look passes, then Pose puts the bones back to rest and turns them by the weights.
 */
#include "engine/anim/FigureAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

float Share(float value) {
  return std::clamp(value, 0.f, 1.f);
}

}  // namespace

void FigureAnimator::SetBodyBone(Transform* bone, float reachDegrees) {
  // Records the current rotation as the rest pose, so call this before the bone is turned; a null
  // bone is skipped when posing.
  body_ = {bone, reachDegrees, bone ? bone->LocalRotation() : Quat{1, 0, 0, 0}};
}

void FigureAnimator::SetHeadBone(Transform* bone, float reachDegrees) {
  head_ = {bone, reachDegrees, bone ? bone->LocalRotation() : Quat{1, 0, 0, 0}};
}

void FigureAnimator::AddEyeBone(Transform* bone, float reachDegrees) {
  if (bone) eyes_.push_back({bone, reachDegrees, bone->LocalRotation()});
}

void FigureAnimator::OnLateUpdate() {
  for (LookPass* pass : passes_.Get(Owner())) pass->OnLookPass(*this);
  Pose();
}

void FigureAnimator::Pose() {
  // Turn starts from a bone's current rotation, so without this reset turns could pile up from
  // frame to frame.
  for (Bone* b : {&body_, &head_})
    if (b->transform) b->transform->SetLocalRotation(b->rest);
  for (Bone& b : eyes_)
    if (b.transform) b.transform->SetLocalRotation(b.rest);
  const float weight = Share(weights_.weight);
  if (weight <= 0) return;
  // Body before head and eyes, since Turn reads the direction a bone faces after the earlier
  // turns.
  Turn(body_, weight * Share(weights_.body));
  Turn(head_, weight * Share(weights_.head));
  for (const Bone& eye : eyes_) Turn(eye, weight * Share(weights_.eyes));
}

void FigureAnimator::Turn(const Bone& bone, float share) const {
  Transform* t = bone.transform.Get();
  if (!t || share <= 0) return;
  const Vec3 facing = t->Forward();
  const Vec3 toPoint = lookPosition_ - t->Position();
  const float distance = glm::length(toPoint);
  if (distance < 1e-4f) return;
  const Vec3 wanted = toPoint / distance;
  const Vec3 axis = glm::cross(facing, wanted);
  const float axisLength = glm::length(axis);
  if (axisLength < 1e-6f) return;  // facing it already, or straight away from it
  const float full = std::atan2(axisLength, glm::dot(facing, wanted));
  // A reach of 60 degrees with clamp 0.5 allows 30, so a point 80 degrees away at share 0.5 asks
  // for 40 and gets 30.
  const float reach = bone.reachDegrees * DegToRad * (1 - Share(weights_.clamp));
  const float angle = std::min(full * share, reach);
  if (angle <= 0) return;
  t->SetRotation(glm::angleAxis(angle, axis / axisLength) * t->Rotation());
}

}  // namespace engine
