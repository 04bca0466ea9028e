#pragma once
// A volume or gain as the mixer keeps it: clamped to 0..1, NaN read as silence.
#include <algorithm>
#include <cmath>

namespace engine {

inline float ClampVolume(float v) {
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace engine
