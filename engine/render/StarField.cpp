#include "engine/render/StarField.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far the driver's rounding may move a hash (its last products reach 250,000, where a
// float keeps 1/64) and so a star's centre, in cells.
constexpr float HashSlack = 0.04f, CentreSlack = 0.1f;
constexpr float QuadDistance = 5;  // m from the eye

float Fract(float x) {
  return x - std::floor(x);
}

// The least and greatest square of a coordinate over [c, c + 1].
std::pair<float, float> SquaredRange(float c) {
  const float a = c * c, b = (c + 1) * (c + 1);
  return {c < 0 && c + 1 > 0 ? 0 : std::min(a, b), std::max(a, b)};
}

}  // namespace

float StarField::Hash(Vec3 p) {
  p = Vec3(Fract(p.x * 0.3183099f + 0.1f), Fract(p.y * 0.3183099f + 0.1f),
           Fract(p.z * 0.3183099f + 0.1f));
  p *= 17.f;
  return Fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

MeshData StarField::Quads(float density) {
  MeshData mesh;
  if (!(density > 0)) return mesh;
  constexpr float R = CellsPerRadian;
  const int reach = static_cast<int>(R) + 1;
  const int lowest = static_cast<int>(std::floor(R * StarsAbove)) - 1;
  for (int x = -reach; x < reach; ++x) {
    const auto [x0, x1] = SquaredRange(static_cast<float>(x));
    for (int z = -reach; z < reach; ++z) {
      const auto [z0, z1] = SquaredRange(static_cast<float>(z));
      for (int y = lowest; y < reach; ++y) {
        const auto [y0, y1] = SquaredRange(static_cast<float>(y));
        if (x0 + y0 + z0 > R * R || x1 + y1 + z1 < R * R) continue;  // the sphere misses it
        const Vec3 cell(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        if (Hash(cell) >= density + HashSlack) continue;
        const Vec3 jitter(Hash(cell + 1.7f), Hash(cell + 3.1f), Hash(cell + 5.3f));
        const Vec3 centre = cell + 0.5f + (jitter - 0.5f) * 0.5f;
        const float distance = glm::length(centre);
        if (std::abs(distance - R) > StarGlow + CentreSlack) continue;  // its glow misses too
        const Vec3 u = centre / distance;
        const Vec3 side =
            glm::normalize(glm::cross(u, std::abs(u.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
        const Vec3 up = glm::cross(side, u);
        const float half = 1.05f * (StarGlow + CentreSlack) / (R - StarGlow - CentreSlack);
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
          mesh.vertices.push_back(
              {(u + (side * corner.x + up * corner.y) * half) * QuadDistance, u, corner});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + k);
      }
    }
  }
  return mesh;
}

}  // namespace engine
