#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->Attach(*this);
}

void Collider::OnDisable() {
  if (system_) system_->Detach(*this);
}

void Collider::ShapeChanged() {
  if (system_) system_->Rebuild(*this);
}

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
  if (system_ && id_ != ColliderId::None)
    system_->World().SetColliderMaterial(id_, friction, bounciness);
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

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

void MeshCollider::DescribeShape(ColliderSettings& s) const {
  s.shape = ShapeKind::Mesh;
  s.vertices = vertices_;
  s.indices = indices_;
}

std::unique_ptr<Component> MeshCollider::Clone() const {
  auto copy = std::make_unique<MeshCollider>();
  CopyTo(*copy);
  copy->vertices_ = vertices_;
  copy->indices_ = indices_;
  return copy;
}

}  // namespace engine
