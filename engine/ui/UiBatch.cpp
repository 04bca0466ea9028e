/*
 * Expands each quad into four vertices and six indices, repeating its shape and clip on every
 * corner.
 */
#include "engine/ui/UiBatch.h"

#include <algorithm>

namespace engine {

namespace {
uint8_t ToByte(float v) {
  // Adding 0.5 before the cast rounds to nearest, so 0.5 becomes 128.
  return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

void UiBatch::Add(const UiQuad& q) {
  const auto base = static_cast<uint32_t>(vertices_.size());
  // Follows the corner order; v runs down, so the bottom corners take uvMax.y.
  const Vec2 uvs[4] = {{q.uvMin.x, q.uvMax.y}, q.uvMax, {q.uvMax.x, q.uvMin.y}, q.uvMin};
  const Vec4 shape(q.shape.halfSize, q.shape.radius, q.shape.outline);
  const Vec4 extra(q.shape.softness, q.shape.shaped ? 1.f : 0.f, q.shape.radialFill,
                   q.shape.radialStart);
  for (int i = 0; i < 4; ++i) {
    UiVertex v;
    v.position = q.corners[i];
    v.uv = uvs[i];
    v.color[0] = ToByte(q.colors[i].r);
    v.color[1] = ToByte(q.colors[i].g);
    v.color[2] = ToByte(q.colors[i].b);
    v.color[3] = ToByte(q.colors[i].a);
    v.local = q.locals[i];
    v.shape = shape;
    v.extra = extra;
    v.clip = q.clip;
    vertices_.push_back(v);
  }
  // Two triangles share the 0-2 diagonal; the second quad uses 4, 5, 6, 4, 6, 7.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

}  // namespace engine
