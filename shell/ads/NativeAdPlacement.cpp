#include "shell/ads/NativeAdPlacement.h"

#include <algorithm>

namespace {

struct Axis {
  float position, anchor;
};

// One axis: `low` / `high` name the edges at 0 and 1 of the anchor; `half` is half the ad,
// `margin` the distance from the edge (or from the centre), `extent` the canvas's length.
Axis Place(const std::string& edge, const char* low, const char* high, float half, float margin,
           float extent) {
  if (edge == low) {
    const float value = half + margin;
    return {std::clamp(value, half, std::max(half, extent - half)), 0};
  }
  if (edge == high) {
    const float value = -(half + margin);
    return {std::clamp(value, std::min(-half, -(extent - half)), -half), 1};
  }
  const float limit = std::max(0.f, extent / 2 - half);
  return {std::clamp(margin, -limit, limit), 0.5f};
}

}  // namespace

NativeAdPlacement NativeAdPlacement::Compute(engine::Vec2 size, const QVXIconAd& icon,
                                             engine::Vec2 canvas) {
  const Axis x = Place(icon.horizontal, "left", "right", size.x / 2,
                       static_cast<float>(icon.horizontal_num), canvas.x);
  const Axis y = Place(icon.vertical, "bottom", "top", size.y / 2,
                       static_cast<float>(icon.vertical_num), canvas.y);
  return {{x.anchor, y.anchor}, {x.position, y.position}};
}
