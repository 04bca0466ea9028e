/*
 * Checks the triangle meshes that MeshData::Build makes from a ShapeDesc, and how finely round
 * shapes are divided. The parameterised MeshShapes suite builds each shape and tests its normals,
 * bounding box, index range and winding, with Core supplying the inside point that outward is
 * measured from. The MeshFacets tests then check that the segment count grows with size between a
 * floor and a ceiling, and that the bounding sphere fits the vertices tightly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {
namespace {

struct ShapeCase {
  const char* name;
  ShapeDesc desc;
  Vec3 extent;  // half the bounding box (m)
};

// The point a surface point's outward direction is measured from: the shape's centre line.
Vec3 Core(const ShapeDesc& d, Vec3 p) {
  switch (d.shape) {
    case Shape::Capsule: {
      // Half the straight part between the two caps. The short capsule, radius 0.5 and height 0.4,
      // gives 0.2 - 0.5 = -0.3, which becomes 0 and makes it a sphere. The floor at 0 also keeps
      // the bounds of std::clamp in order, which it requires.
      float half = std::max(d.height / 2 - d.radius, 0.f);
      return {0, std::clamp(p.y, -half, half), 0};
    }
    case Shape::Plane:
      // A plane has no inside, so the reference lies straight below the point and outward means
      // up.
      return {p.x, -1, p.z};
    default:
      // Box, sphere and cylinder are convex and centred on the origin, so the direction from the
      // origin tells outside from inside.
      return {0, 0, 0};
  }
}

class MeshShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapes, TrianglesWindOutwardNormalsAreUnitAndTheSizeMatches) {
  const ShapeCase& c = GetParam();
  MeshData m = MeshData::Build(c.desc);
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  // Both start far beyond any shape here, so the first vertex replaces them.
  Vec3 lo(1e9f), hi(-1e9f);
  for (const MeshVertex& v : m.vertices) {
    EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(hi[axis], c.extent[axis], 1e-4f) << c.name << " axis " << axis;
    EXPECT_NEAR(lo[axis], -c.extent[axis], 1e-4f) << c.name << " axis " << axis;
  }
  int inward = 0;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    // A fatal check, because the next lines use these indices to read the vertex array.
    for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[i + k], m.vertices.size());
    Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
         cc = m.vertices[m.indices[i + 2]].position;
    // For corners in counter-clockwise order seen from outside, this cross product points outward.
    // Its length is twice the triangle's area, so a sliver with no area has no direction to test.
    Vec3 n = glm::cross(b - a, cc - a);
    if (glm::length(n) < 1e-9f) continue;  // degenerate slivers at the poles
    Vec3 centroid = (a + b + cc) / 3.f;
    // Zero counts as inward too: a triangle edge-on to its outward direction does not face out.
    if (glm::dot(n, centroid - Core(c.desc, centroid)) <= 0) ++inward;
  }
  EXPECT_EQ(inward, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    AllShapes, MeshShapes,
    ::testing::Values(ShapeCase{"box", ShapeDesc::Box({2, 1, 3}), {1, 0.5f, 1.5f}},
                      ShapeCase{"sphere", ShapeDesc::Sphere(0.7f), {0.7f, 0.7f, 0.7f}},
                      ShapeCase{"capsule", ShapeDesc::Capsule(0.25f, 1.5f), {0.25f, 0.75f, 0.25f}},
                      ShapeCase{
                          "short capsule", ShapeDesc::Capsule(0.5f, 0.4f), {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"cylinder", ShapeDesc::Cylinder(0.5f, 3), {0.5f, 1.5f, 0.5f}},
                      ShapeCase{"eye", ShapeDesc::Sphere(0.009f), {0.009f, 0.009f, 0.009f}},
                      ShapeCase{"thin limb", ShapeDesc::Capsule(0.03f, 0.4f), {0.03f, 0.2f, 0.03f}},
                      ShapeCase{"plane", ShapeDesc::Plane(4, 6), {2, 0, 3}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "short capsule"
      // becomes "short_capsule".
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The deepest a chord of a regular n-gon inscribed in a circle of `pixels` radius strays.
float Straying(float pixels, int segments) {
  // A chord's middle lies at radius * cos(Pi / n) from the centre. For 100 pixels, 8 segments
  // stray about 7.6 pixels and 32 segments about 0.5.
  return pixels * (1 - std::cos(Pi / static_cast<float>(segments)));
}

TEST(MeshFacets, RoundShapesGetFacetsBySizeWithinTheFloorAndTheCeiling) {
  int previous = 0;
  // The radii must stay in ascending order, because each count is compared with the one before it.
  for (float radius : {0.001f, 0.009f, 0.03f, 0.06f, 0.1f, 0.14f, 0.3f, 1.f, 20.f}) {
    const int n = MeshData::SegmentsFor(radius, MeshData::ScreenDetail);
    EXPECT_GE(n, MeshData::MinSegments) << radius;
    EXPECT_LE(n, MeshData::MaxSegments) << radius;
    EXPECT_GE(n, previous) << "a larger shape never gets fewer facets: " << radius;
    // With a multiple of four, vertices can fall on both axes of the circle, so the shape reaches
    // its full radius in each direction.
    EXPECT_EQ(n % 4, 0) << radius;
    previous = n;
    // At the floor the count is higher than the size asks for, and at the ceiling a large shape
    // may stray further, so the one-pixel bound is checked just between them.
    if (n < MeshData::MaxSegments && n > MeshData::MinSegments) {
      EXPECT_LE(Straying(radius * MeshData::ScreenDetail, n), 1.f) << radius;
    }
  }
  EXPECT_EQ(MeshData::SegmentsFor(0.5f, MeshData::ScreenDetail), MeshData::MaxSegments);
  EXPECT_EQ(MeshData::SegmentsFor(0, MeshData::ScreenDetail), MeshData::MinSegments);
  EXPECT_LE(MeshData::SegmentsFor(0.14f, MeshData::ShadowDetail),
            MeshData::SegmentsFor(0.14f, MeshData::ScreenDetail));

  // A 1.8 cm eye: the floor, 8 around and 6 rings (96 triangles), instead of 672.
  EXPECT_EQ(MeshData::Build(ShapeDesc::Sphere(0.009f)).indices.size() / 3, 96u);
  EXPECT_EQ(MeshData::Build(ShapeDesc::Sphere(0.5f)).indices.size() / 3, 672u);
}

TEST(MeshFacets, TheBoundingSphereHoldsEveryVertex) {
  for (const ShapeDesc& d : {ShapeDesc::Box({2, 0.2f, 6}), ShapeDesc::Capsule(0.1f, 1),
                             ShapeDesc::Cylinder(0.3f, 0.02f), ShapeDesc::Plane(4, 1)}) {
    MeshData m = MeshData::Build(d);
    BoundingSphere s = m.Bounds();
    float farthest = 0;
    for (const MeshVertex& v : m.vertices)
      farthest = std::max(farthest, glm::length(v.position - s.centre));
    // The sphere must be tight, not merely large enough. The 2 x 0.2 x 6 box has its corners at
    // sqrt(1 + 0.01 + 9), about 3.16, from the centre.
    EXPECT_NEAR(s.radius, farthest, 1e-5f);
    EXPECT_LT(glm::length(s.centre), 1e-5f) << "shapes are centred on their origin";
  }
}

}  // namespace
}  // namespace engine
