#pragma once
// The six planes of a view-projection's clip volume in world space, for leaving out what
// cannot show: a bounding sphere entirely outside one plane is invisible, and a shadow
// caster is useless when the sphere swept along the light's travel stays outside one plane.
#include <array>

#include "engine/core/Math.h"

namespace engine {

struct BoundingSphere {
  Vec3 centre{0};
  float radius = 0;  // m
};

// An axis-aligned box: the least and greatest corner (m).
struct BoundingBox {
  Vec3 low{0}, high{0};
};

class Frustum {
 public:
  // Planes of everything `viewProjection` maps inside GL's clip cube.
  explicit Frustum(const Mat4& viewProjection);

  // False only when the sphere lies wholly outside (conservative: may answer true for a
  // sphere just beyond a corner).
  bool Touches(const BoundingSphere& sphere) const;
  // False only when no point of the sphere moved any distance along `travel` (the light's
  // direction, unit) enters the volume: nothing the sphere could shadow lies inside.
  bool ShadowTouches(const BoundingSphere& sphere, Vec3 travel) const;

 private:
  std::array<Vec4, 6> planes_;  // xyz the inward unit normal, w the offset: inside when >= 0
};

// The world-space sphere around a mesh's local sphere placed by `world` (scale included).
BoundingSphere Transformed(const BoundingSphere& local, const Mat4& world);
// The world-space axis-aligned box around a local box placed by `world`.
BoundingBox Transformed(const BoundingBox& local, const Mat4& world);

}  // namespace engine
