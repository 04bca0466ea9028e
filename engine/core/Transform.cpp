/*
 * Stores placement relative to the parent and works out world values on demand by walking up the
 * parent chain, with no cached matrices. World setters convert into the parent's space and end in
 * the local setters, which bump the version. Hierarchy changes go through the owner's Detach and
 * Attach, so child and root lists stay in step with parent_.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(Quat q) {
  // Normalizing here stops repeated turns from drifting away from unit length.
  localRotation_ = glm::normalize(q);
  Touch();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Touch();
}

// Applied to a point, this scales first, then rotates, then moves.
Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 Transform::LocalToWorldMatrix() const {
  return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quat Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

Vec3 Transform::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return Vec3(LocalToWorldMatrix() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(LocalToWorldMatrix()) * Vec4(world, 1));
}

// A transform counts as its own child here, which is how SetParent's assertion also rejects
// parenting to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  assert((!parent || !parent->IsChildOf(this)) && "a transform cannot become its own descendant");
  if (parent == parent_) return;
  // World values are read before parent_ changes; afterwards they would follow the new parent.
  Vec3 pos = Position();
  Quat rot = Rotation();
  Vec3 scale = LossyScale();
  Owner().Detach();
  parent_ = parent;
  Owner().Attach();
  if (keepWorld) {
    SetPosition(pos);
    SetRotation(rot);
    Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1);
    // For example, world scale 2 under a parent of scale 4 becomes local scale 0.5.
    SetLocalScale(scale / parentScale);
  }
  Touch();
  Owner().OnHierarchyChanged();
}

int Transform::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : Owner().SceneRoots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : Owner().SceneRoots();
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts places after removal: moving A to 1 in A, B, C gives B, A, C. Clamping lets
  // SetAsLastSibling pass a huge index.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  Runtime::Get().BumpStructure();
  Touch();
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}

// Checks all direct children before descending, so a direct child wins over a deeper namesake.
Transform* Transform::FindChild(const std::string& name, bool deep) const {
  for (Transform* c : children_)
    if (c->Owner().Name() == name) return c;
  if (deep)
    for (Transform* c : children_)
      if (Transform* found = c->FindChild(name, true)) return found;
  return nullptr;
}

// Counters only grow, so along an unchanged chain a touch anywhere raises the sum: 3 + 5 becomes 3
// + 6 when the parent moves.
uint64_t Transform::Version() const {
  return parent_ ? version_ + parent_->Version() : version_;
}

}  // namespace engine
