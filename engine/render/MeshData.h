#pragma once
// Triangle meshes on the CPU, built in code for each Shape. Winding: for every triangle
// (a, b, c), cross(b - a, c - a) points out of the shape (see CameraView.h for how that
// reaches the screen). Boxes are faceted; spheres, capsules and cylinder sides are smooth.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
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

  static MeshData Build(const ShapeDesc& desc);
  static MeshData Box(Vec3 size);
  static MeshData Sphere(float radius, int segments = 24, int rings = 14);
  static MeshData Capsule(float radius, float height, int segments = 24, int capRings = 6);
  static MeshData Cylinder(float radius, float height, int segments = 24);
  static MeshData Plane(float width, float depth);
};

}  // namespace engine
