/*
 * Pose arithmetic for camera blends: one function shapes the fraction, the other mixes two poses
 * by it.
 */
#include "engine/render/CameraPose.h"

#include <algorithm>

namespace engine {

float EaseInOut(float t) {
  t = std::clamp(t, 0.f, 1.f);
  // At t = 0.25 this is 0.0625 * 2.5, about 0.156: a slow start.
  return t * t * (3 - 2 * t);
}

CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t) {
  return {from.position + (to.position - from.position) * t,
          glm::normalize(glm::slerp(from.rotation, to.rotation, t)),
          from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t};
}

}  // namespace engine
