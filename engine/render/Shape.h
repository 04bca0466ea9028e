#pragma once
// The primitive shapes the renderer builds in code, with their sizes in metres. Shapes are
// centred on their object's origin; capsules and cylinders stand along the local y axis,
// planes lie in the local xz plane facing +y.
#include <tuple>

#include "engine/core/Math.h"

namespace engine {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane };

struct ShapeDesc {
  Shape shape = Shape::Box;
  Vec3 size{1, 1, 1};   // box edges; plane uses x and z (m)
  float radius = 0.5f;  // sphere, capsule, cylinder (m)
  float height = 2.f;   // capsule (tip to tip) and cylinder (m)

  static ShapeDesc Box(Vec3 size = {1, 1, 1}) { return {Shape::Box, size, 0.5f, 2.f}; }
  static ShapeDesc Sphere(float radius = 0.5f) { return {Shape::Sphere, {1, 1, 1}, radius, 2.f}; }
  // height is the whole length including both caps; it is raised to 2 * radius when shorter.
  static ShapeDesc Capsule(float radius = 0.5f, float height = 2.f) {
    return {Shape::Capsule, {1, 1, 1}, radius, height};
  }
  static ShapeDesc Cylinder(float radius = 0.5f, float height = 2.f) {
    return {Shape::Cylinder, {1, 1, 1}, radius, height};
  }
  static ShapeDesc Plane(float width = 1, float depth = 1) {
    return {Shape::Plane, {width, 0, depth}, 0.5f, 2.f};
  }

  // Orders descriptions for the renderer's mesh cache; fields a shape ignores still count.
  auto Key() const { return std::tuple(shape, size.x, size.y, size.z, radius, height); }
  bool operator<(const ShapeDesc& o) const { return Key() < o.Key(); }
  bool operator==(const ShapeDesc& o) const { return Key() == o.Key(); }
};

}  // namespace engine
