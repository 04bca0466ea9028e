/*
 * Turns a screen size into a canvas scale by blending the width and height ratios as logarithms.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

float CanvasScaler::Factor(Vec2 screen, Vec2 reference, float match) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) {
    Log::Warning("UI: canvas scaler needs positive screen and reference sizes; using 1");
    return 1;
  }
  const float m = std::clamp(match, 0.f, 1.f);
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // Width ratio 2 and height ratio 0.5 at match 0.5 give logs 1 and -1, blended to 0: factor 1.
  return std::exp2(logWidth + (logHeight - logWidth) * m);
}

}  // namespace engine
