/*
 * Tests bounding spheres against the six clip planes of a view-projection matrix. The constructor
 * derives the planes once for both tests, and the Transformed overloads bring local bounds into
 * world space to match them.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Mat4& m) {
  auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  const Vec4 w = row(3);
  // The clip volume is -w <= x, y, z <= w; each inequality gives one plane, such as w + x >= 0.
  planes_ = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
  // Dividing the offset too makes dot + w a distance in metres, comparable with a radius.
  for (Vec4& p : planes_) p /= glm::length(Vec3(p));
}

bool Frustum::Touches(const BoundingSphere& s) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), s.centre) + p.w < -s.radius) return false;
  return true;
}

bool Frustum::ShadowTouches(const BoundingSphere& s, Vec3 travel) const {
  // The swept sphere leaves a plane's inside for good only when it travels away from (or
  // along) that plane and starts wholly outside it.
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), travel) <= 0 && glm::dot(Vec3(p), s.centre) + p.w < -s.radius)
      return false;
  return true;
}

BoundingSphere Transformed(const BoundingSphere& local, const Mat4& world) {
  // The largest axis scale keeps the sphere enclosing: scales 1, 2, 3 turn radius 1 into 3.
  float scale = std::max(
      {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
  return {Vec3(world * Vec4(local.centre, 1)), local.radius * scale};
}

BoundingBox Transformed(const BoundingBox& local, const Mat4& world) {
  const Vec3 centre = Vec3(world * Vec4((local.low + local.high) * 0.5f, 1));
  const Vec3 half = (local.high - local.low) * 0.5f;
  Vec3 reach(0);
  // Absolute values stop turned axes cancelling: half sizes (1, 2, 3) turned 90 degrees about y
  // reach (3, 2, 1).
  for (int c = 0; c < 3; ++c) reach += glm::abs(Vec3(world[c])) * half[c];
  return {centre - reach, centre + reach};
}

}  // namespace engine
