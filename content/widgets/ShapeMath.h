#pragma once
// Point tests of the code-drawn pictures, in a unit square (y down).
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace widgets {

// Even-odd test of p against a polygon.
inline bool InPolygon(const std::vector<engine::Vec2>& poly, engine::Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const engine::Vec2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

inline float Length(engine::Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// Distance from p to the segment a-b.
inline float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 ab = b - a, ap = p - a;
  float t = (ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y);
  t = std::fmax(0.f, std::fmin(1.f, t));
  return Length(ap - ab * t);
}

}  // namespace widgets
