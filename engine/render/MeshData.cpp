#include "engine/render/MeshData.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// One flat quad with corners a, b, c, d in order around it; the winding follows `normal`.
void AddQuad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  auto base = static_cast<uint32_t>(m.vertices.size());
  m.vertices.push_back({a, normal, {0, 0}});
  m.vertices.push_back({b, normal, {0, 1}});
  m.vertices.push_back({c, normal, {1, 1}});
  m.vertices.push_back({d, normal, {1, 0}});
  if (glm::dot(glm::cross(b - a, c - a), normal) >= 0)
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  else
    m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// A surface of revolution about y from a profile of (radius, y, normal radial, normal y)
// points, bottom to top; the winding puts cross products outward.
struct ProfilePoint {
  float radius, y, normalRadial, normalY, v;
};

void AddRevolution(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
  auto base = static_cast<uint32_t>(m.vertices.size());
  for (const ProfilePoint& p : profile) {
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / segments;
      float angle = u * 2 * Pi;
      float cx = std::cos(angle), cz = std::sin(angle);
      m.vertices.push_back(
          {{p.radius * cx, p.y, p.radius * cz},
           glm::normalize(Vec3{p.normalRadial * cx, p.normalY, p.normalRadial * cz}),
           {u, p.v}});
    }
  }
  auto row = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r + 1 < profile.size(); ++r) {
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      uint32_t a = base + r * row + s, b = a + 1, c = a + row, d = c + 1;
      // Angle grows from +x towards +z, so (a, c, b) winds outward in the engine's axes.
      m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
    }
  }
}

// A flat disc at height y facing up (+1) or down (-1).
void AddDisc(MeshData& m, float radius, float y, float facing, int segments) {
  auto centre = static_cast<uint32_t>(m.vertices.size());
  Vec3 normal{0, facing, 0};
  m.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
  for (int s = 0; s <= segments; ++s) {
    float angle = static_cast<float>(s) / segments * 2 * Pi;
    float cx = std::cos(angle), cz = std::sin(angle);
    m.vertices.push_back({{radius * cx, y, radius * cz}, normal, {0.5f + cx / 2, 0.5f + cz / 2}});
  }
  for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
    uint32_t a = centre + 1 + s, b = a + 1;
    if (facing > 0)
      m.indices.insert(m.indices.end(), {centre, b, a});
    else
      m.indices.insert(m.indices.end(), {centre, a, b});
  }
}

}  // namespace

MeshData MeshData::Build(const ShapeDesc& d, float detail) {
  const int segments = SegmentsFor(d.radius, detail);
  // Rings in the proportion of the largest mesh (24 around, 14 pole to pole, 6 per cap),
  // a sphere's even so that it keeps its equator.
  auto share = [&](int atMost, int atLeast) {
    return std::max(atLeast, (segments * atMost + MaxSegments / 2) / MaxSegments);
  };
  const int sphereRings = (share(14, 4) + 1) / 2 * 2;
  switch (d.shape) {
    case Shape::Box:
      return Box(d.size);
    case Shape::Sphere:
      return Sphere(d.radius, segments, sphereRings);
    case Shape::Capsule:
      return Capsule(d.radius, d.height, segments, share(6, 2));
    case Shape::Cylinder:
      return Cylinder(d.radius, d.height, segments);
    case Shape::Plane:
      return Plane(d.size.x, d.size.z);
  }
  return Box(d.size);
}

int MeshData::SegmentsFor(float radius, float detail) {
  constexpr float Straying = 1;  // px: the chord's deepest point inside the outline
  const float pixels = radius * detail;
  if (!(pixels > Straying)) return MinSegments;
  // A chord across 2π/n strays r (1 - cos(π/n)) inside a circle of radius r.
  const float n = std::ceil(Pi / std::acos(1 - Straying / pixels));
  // A multiple of 4 keeps vertices on both axes across the shape, so its extent is exact.
  const int whole = static_cast<int>(std::min(n, float(MaxSegments)));
  return std::clamp((whole + 3) / 4 * 4, MinSegments, MaxSegments);
}

BoundingBox MeshData::Extent() const {
  if (vertices.empty()) return {};
  BoundingBox box{vertices.front().position, vertices.front().position};
  for (const MeshVertex& v : vertices) {
    box.low = glm::min(box.low, v.position);
    box.high = glm::max(box.high, v.position);
  }
  return box;
}

BoundingSphere MeshData::Bounds() const {
  if (vertices.empty()) return {};
  const BoundingBox box = Extent();
  BoundingSphere sphere{(box.low + box.high) * 0.5f, 0};
  for (const MeshVertex& v : vertices)
    sphere.radius = std::max(sphere.radius, glm::length(v.position - sphere.centre));
  return sphere;
}

MeshData MeshData::Box(Vec3 size) {
  MeshData m;
  Vec3 h = size * 0.5f;
  AddQuad(m, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, Axis::Up);
  AddQuad(m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, -Axis::Up);
  AddQuad(m, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, Axis::Right);
  AddQuad(m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z},
          -Axis::Right);
  AddQuad(m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, Axis::Forward);
  AddQuad(m, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z},
          -Axis::Forward);
  return m;
}

MeshData MeshData::Sphere(float radius, int segments, int rings) {
  assert(radius > 0 && segments >= 3 && rings >= 2 && "a sphere needs a size and some facets");
  std::vector<ProfilePoint> profile;
  for (int r = 0; r <= rings; ++r) {
    float phi = -Pi / 2 + Pi * r / rings;
    bool pole = r == 0 || r == rings;  // exact, so the pole's triangles close up
    float c = pole ? 0.f : std::cos(phi), s = pole ? (r == 0 ? -1.f : 1.f) : std::sin(phi);
    profile.push_back({radius * c, radius * s, c, s, static_cast<float>(r) / rings});
  }
  MeshData m;
  AddRevolution(m, profile, segments);
  return m;
}

MeshData MeshData::Capsule(float radius, float height, int segments, int capRings) {
  assert(radius > 0 && segments >= 3 && capRings >= 1 && "a capsule needs a size and facets");
  float half = std::max(height * 0.5f - radius, 0.f);  // half the straight part (m)
  std::vector<ProfilePoint> profile;
  float total = 2 * half + 2 * radius;
  // Ring r of a cap: 0 at the equator, capRings at the pole; exact at both ends.
  auto add = [&](int r, float side) {
    float phi = Pi / 2 * r / capRings;
    float c = r == capRings ? 0.f : std::cos(phi), s = r == 0 ? 0.f : std::sin(phi);
    float y = side * (half + radius * s);
    profile.push_back({radius * c, y, c, side * s, (y + half + radius) / total});
  };
  for (int r = capRings; r >= 0; --r) add(r, -1);
  // Without a straight part the two equators coincide; one ring serves both caps.
  for (int r = half > 0 ? 0 : 1; r <= capRings; ++r) add(r, 1);
  MeshData m;
  AddRevolution(m, profile, segments);
  return m;
}

MeshData MeshData::Cylinder(float radius, float height, int segments) {
  assert(radius > 0 && height > 0 && segments >= 3 && "a cylinder needs a size and facets");
  float h = height * 0.5f;
  MeshData m;
  AddRevolution(m, {{radius, -h, 1, 0, 0}, {radius, h, 1, 0, 1}}, segments);
  AddDisc(m, radius, h, 1, segments);
  AddDisc(m, radius, -h, -1, segments);
  return m;
}

MeshData MeshData::Plane(float width, float depth) {
  MeshData m;
  float hx = width * 0.5f, hz = depth * 0.5f;
  AddQuad(m, {-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, Axis::Up);
  return m;
}

}  // namespace engine
