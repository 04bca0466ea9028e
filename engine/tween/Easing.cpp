/*
 * Computes each curve directly from u, with no state. Input is not clamped, so callers keep u
 * within [0, 1]; the two-part curves switch formula at u = 0.5, where both parts give 0.5.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {
namespace {
constexpr float BackOvershoot = 1.70158f;                     // about 10 % overshoot
constexpr float InOutBackOvershoot = BackOvershoot * 1.525f;  // the same for each half

// Four parabolas of the same steepness k, which is d squared, so the first reaches 1 at u = 1/d.
// Each later one is shifted to its own lowest point: the second dips to 0.75 at 1.5/d and is back
// at 1 at 2/d.
float OutBounce(float u) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (u < 1 / d) return k * u * u;
  if (u < 2 / d) {
    u -= 1.5f / d;
    return k * u * u + 0.75f;
  }
  if (u < 2.5f / d) {
    u -= 2.25f / d;
    return k * u * u + 0.9375f;
  }
  u -= 2.625f / d;
  return k * u * u + 0.984375f;
}
}  // namespace

float EasingValue(Easing easing, float u) {
  switch (easing) {
    case Easing::Linear:
      return u;
    case Easing::InQuad:
      return u * u;
    case Easing::OutQuad:
      return u * (2 - u);
    case Easing::InOutQuad:
      return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    case Easing::InCubic:
      return u * u * u;
    case Easing::OutCubic: {
      float v = 1 - u;
      return 1 - v * v * v;
    }
    case Easing::InOutCubic: {
      if (u < 0.5f) return 4 * u * u * u;
      float v = 2 - 2 * u;
      return 1 - v * v * v / 2;
    }
    case Easing::OutQuint: {
      float v = 1 - u;
      return 1 - v * v * v * v * v;
    }
    case Easing::OutCirc: {
      float v = u - 1;
      // The clamp keeps the root from a negative argument, which would give NaN for u below 0.
      return std::sqrt(std::fmax(0.f, 1 - v * v));
    }
    case Easing::OutBounce:
      return OutBounce(u);
    case Easing::OutBack: {
      float v = u - 1;
      // At u = 0, v is -1 and the terms cancel: 1 - 2.70158 + 1.70158 = 0.
      return 1 + (BackOvershoot + 1) * v * v * v + BackOvershoot * v * v;
    }
    case Easing::InOutBack: {
      constexpr float c = InOutBackOvershoot;
      if (u < 0.5f) {
        float v = 2 * u;
        return v * v * ((c + 1) * v - c) / 2;
      }
      float v = 2 * u - 2;
      return (v * v * ((c + 1) * v + c) + 2) / 2;
    }
  }
  // Reached only for a value outside the enum, which is treated as linear.
  return u;
}

}  // namespace engine
