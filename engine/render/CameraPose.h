#pragma once
// Where a camera is, where it looks and how wide, and the eased blend between two of them.
#include "engine/core/Math.h"

namespace engine {

struct CameraPose {
  Vec3 position{0};           // m
  Quat rotation{1, 0, 0, 0};  // looks along rotation * forward
  float fieldOfView = 60;     // vertical, degrees
};

// Smooth start and stop: 0 -> 0, 0.5 -> 0.5, 1 -> 1, with zero slope at both ends.
// t outside 0..1 is clamped.
float EaseInOut(float t);
// Position and field of view interpolated linearly, rotation along the shortest arc, at `t`
// in 0..1 (already eased by the caller).
CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t);

}  // namespace engine
