/*
 * Builds the Bullet shape for one collider record and stores it there, so the record owns the
 * shape and, for triangle meshes, the data under it. BuildShape switches on the shape kind;
 * primitive sizes pass through Sane before they reach Bullet, while a mesh has its indices checked
 * instead. The collider's centre and rotation are not part of the shape: callers get them from
 * LocalPose, and use IsIdentity to learn when they can be skipped.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"

namespace engine::physics_detail {

namespace {

constexpr float MinSize = 0.001f;     // m
constexpr float HullMargin = 0.002f;  // m

// Zero, negative and NaN lengths all end up as MinSize; infinity passes the comparison, so
// isfinite has to catch it.
float Sane(float value, const char* what) {
  if (std::isfinite(value) && value >= MinSize) return value;
  LogLine(LogLevel::Warning) << "physics: collider " << what << " " << value << " m replaced by "
                             << MinSize << " m";
  return MinSize;
}

std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int direction) {
  // Bullet's capsule height is only the cylinder between the cap centres. Radius 0.5 and height 2
  // give a cylinder of 1; height 0.6 would give -0.4, so it is cut to 0 and the capsule becomes a
  // sphere.
  const float cylinder = std::max(0.f, height - 2 * radius);
  switch (direction) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
      return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

void BuildMesh(ColliderRecord& c, bool movingBody) {
  const ColliderSettings& s = c.settings;
  const size_t triangles = s.indices.size() / 3;
  bool valid = triangles > 0;
  // One index out of range rejects the whole mesh, since the loops below read vertices without a
  // check.
  for (uint32_t i : s.indices) valid = valid && i < s.vertices.size();
  if (!valid) {
    Log::Warning("physics: mesh collider without valid triangles touches nothing");
    c.shape = std::make_unique<btEmptyShape>();
    return;
  }
  if (movingBody) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (Vec3 v : s.vertices) hull->addPoint(bullet::ToPoint(v), false);
    hull->setMargin(HullMargin);  // Bullet pads hulls outwards by the margin
    hull->recalcLocalAabb();
    c.shape = std::move(hull);
    return;
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  for (size_t t = 0; t < triangles; ++t)
    mesh->addTriangle(bullet::ToPoint(s.vertices[s.indices[3 * t]]),
                      bullet::ToPoint(s.vertices[s.indices[3 * t + 1]]),
                      bullet::ToPoint(s.vertices[s.indices[3 * t + 2]]));
  // Bullet keeps only a pointer to the triangle data, so the record must hold the mesh for as long
  // as the shape.
  c.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  c.mesh = std::move(mesh);
}

}  // namespace

void BuildShape(ColliderRecord& c, bool movingBody) {
  const ColliderSettings& s = c.settings;
  c.mesh.reset();
  switch (s.shape) {
    case ShapeKind::Box:
      c.shape = std::make_unique<btBoxShape>(btVector3(Sane(std::fabs(s.size.x), "width") / 2,
                                                       Sane(std::fabs(s.size.y), "height") / 2,
                                                       Sane(std::fabs(s.size.z), "depth") / 2));
      break;
    case ShapeKind::Sphere:
      c.shape = std::make_unique<btSphereShape>(Sane(s.radius, "radius"));
      break;
    case ShapeKind::Capsule:
      c.shape = Capsule(Sane(s.radius, "radius"), Sane(s.height, "height"), s.direction);
      break;
    case ShapeKind::Mesh:
      BuildMesh(c, movingBody);
      break;
  }
  // The shape points into the record, so a material change needs no rebuild, but the record must
  // keep its address.
  c.shape->setUserPointer(&c.material);
}

btTransform LocalPose(const ColliderSettings& s) {
  return bullet::ToTransform(s.center, glm::normalize(s.rotation));
}

bool IsIdentity(const ColliderSettings& s) {
  return s.center == Vec3{0} && s.rotation == Quat{1, 0, 0, 0};
}

}  // namespace engine::physics_detail
