#pragma once
// Interpolation of the value kinds a tween can animate. `t` may leave [0, 1] (overshooting
// curves); every form extrapolates then.
#include "engine/core/Math.h"

namespace engine {

inline float TweenLerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
inline Vec4 TweenLerp(Vec4 a, Vec4 b, float t) {
  return a + (b - a) * t;
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
  return Lerp(a, b, t);
}
// Along the shorter arc between the two rotations.
inline Quat TweenLerp(Quat a, Quat b, float t) {
  return glm::normalize(glm::slerp(a, b, t));
}

}  // namespace engine
