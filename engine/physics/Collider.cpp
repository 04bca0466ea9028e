/*
 * Holds the shape and material of a collider and keeps its copy in the physics world current.
 * Setters store the value first and then notify the system, which can read the new state back
 * through Settings; each subclass adds its own sizes there by way of DescribeShape. Before
 * OnEnable finds a system, setters only store, and queries answer with null, None or an empty box.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
  system_ = PhysicsSystem::Current();
  if (system_) system_->Attach(*this);
}

void Collider::OnDisable() {
  if (system_) system_->Detach(*this);
  system_ = nullptr;
}

Rigidbody* Collider::AttachedRigidbody() const {
  return system_ ? system_->BodyOf(*this) : nullptr;
}

ColliderId Collider::Handle() const {
  // Looked up on each call rather than stored, so there is no cached handle to keep up to date.
  return system_ ? system_->HandleOf(*this) : ColliderId::None;
}

ColliderSettings Collider::Settings() const {
  ColliderSettings s;
  // The subclass fills in only the shape kind and its sizes; the shared fields follow here.
  DescribeShape(s);
  s.center = center_;
  s.isTrigger = trigger_;
  s.friction = friction_;
  s.bounciness = bounciness_;
  return s;
}

Aabb Collider::WorldBounds() const {
  const ColliderId id = Handle();
  // A handle other than None implies that system_ is set, so it can be used without another test.
  return id == ColliderId::None ? Aabb{} : system_->World().ColliderBounds(id);
}

void Collider::ShapeChanged() {
  if (system_) system_->Rebuild(*this);
}

// The system pointer is left out on purpose: a clone is not in the world until its own OnEnable
// attaches it.
void Collider::CopyTo(Collider& copy) const {
  copy.center_ = center_;
  copy.trigger_ = trigger_;
  copy.friction_ = friction_;
  copy.bounciness_ = bounciness_;
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  ShapeChanged();
}

void Collider::SetMaterial(float friction, float bounciness) {
  friction_ = friction;
  bounciness_ = bounciness;
  // A material change needs no new shape, so a placed collider is updated directly and the rebuild
  // is avoided. If it is not placed, the stored values go out later with Settings.
  if (const ColliderId id = Handle(); id != ColliderId::None)
    system_->World().SetColliderMaterial(id, friction, bounciness);
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider::DescribeShape(ColliderSettings& s) const {
  s.shape = ShapeKind::Box;
  s.size = size_;
}

std::unique_ptr<Component> BoxCollider::Clone() const {
  auto copy = std::make_unique<BoxCollider>();
  CopyTo(*copy);
  copy->size_ = size_;
  return copy;
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider::DescribeShape(ColliderSettings& s) const {
  s.shape = ShapeKind::Sphere;
  s.radius = radius_;
}

std::unique_ptr<Component> SphereCollider::Clone() const {
  auto copy = std::make_unique<SphereCollider>();
  CopyTo(*copy);
  copy->radius_ = radius_;
  return copy;
}

// Takes all three values together so that the shape is rebuilt once. Leaving out the direction
// sets it to 1, so resizing a capsule that lies along x without passing 0 turns it upright.
void CapsuleCollider::SetShape(float radius, float height, int direction) {
  radius_ = radius;
  height_ = height;
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider::DescribeShape(ColliderSettings& s) const {
  s.shape = ShapeKind::Capsule;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
}

std::unique_ptr<Component> CapsuleCollider::Clone() const {
  auto copy = std::make_unique<CapsuleCollider>();
  CopyTo(*copy);
  copy->radius_ = radius_;
  copy->height_ = height_;
  copy->direction_ = direction_;
  return copy;
}

// The arrays are taken by value and moved in, so a caller that moves its own vectors avoids a
// copy.
void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

void MeshCollider::DescribeShape(ColliderSettings& s) const {
  s.shape = ShapeKind::Mesh;
  // Both arrays are copied, so each call to Settings on a large mesh has a cost.
  s.vertices = vertices_;
  s.indices = indices_;
}

std::unique_ptr<Component> MeshCollider::Clone() const {
  auto copy = std::make_unique<MeshCollider>();
  CopyTo(*copy);
  // The clone gets its own triangles; a later SetMesh on either collider leaves the other
  // unchanged.
  copy->vertices_ = vertices_;
  copy->indices_ = indices_;
  return copy;
}

}  // namespace engine
