#pragma once
// Triangle meshes on the CPU, built in code for each Shape. Winding: for every triangle
// (a, b, c), cross(b - a, c - a) points out of the shape (see CameraView.h for how that
// reaches the screen). Boxes are faceted; spheres, capsules and cylinder sides are smooth,
// with as many facets as their size needs (SegmentsFor).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"
#include "engine/render/Shape.h"

namespace engine {

struct MeshVertex {
  Vec3 position;  // m, in the shape's local space
  Vec3 normal;    // unit
  Vec2 uv;        // 0..1 across each face or around the shape
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle

  // How finely a mesh is seen: pixels per metre through the game's nearest lens (a 40-degree
  // lens 4 m away at 1920 px tall), and shadow-map texels per metre (a 1 cm texel, about half
  // the map's finest in the game's views).
  static constexpr float ScreenDetail = 660, ShadowDetail = 100;
  // The shape with facets by size: SegmentsFor(radius, detail) around, rings in proportion.
  static MeshData Build(const ShapeDesc& desc, float detail = ScreenDetail);
  // Facets around a round shape of `radius` m seen at `detail` pixels per metre: enough that
  // no facet's chord strays more than one pixel inside the true outline (today's largest
  // shapes stray as much through the usual lens), never fewer than MinSegments (small parts
  // stay round) nor more than MaxSegments; a multiple of 4.
  static int SegmentsFor(float radius, float detail);
  static constexpr int MinSegments = 8, MaxSegments = 24;
  // The sphere around every vertex (centre of the bounding box).
  BoundingSphere Bounds() const;
  // The axis-aligned box around every vertex.
  BoundingBox Extent() const;

  static MeshData Box(Vec3 size);
  static MeshData Sphere(float radius, int segments = 24, int rings = 14);
  static MeshData Capsule(float radius, float height, int segments = 24, int capRings = 6);
  static MeshData Cylinder(float radius, float height, int segments = 24);
  static MeshData Plane(float width, float depth);
};

}  // namespace engine
