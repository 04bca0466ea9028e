#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.
// Positions in metres (world units), rotations as unit quaternions, Euler angles in degrees
// (z, then x, then y) read back in [0, 360). Children are kept in sibling order; the last
// child is drawn last (on top, for UI).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 LocalEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(Quat world);
  Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
  // Product of the scales up the hierarchy (exact without rotated non-uniform parents).
  Vec3 LossyScale() const;

  Vec3 Right() const { return Rotation() * Axis::Right; }
  Vec3 Up() const { return Rotation() * Axis::Up; }
  Vec3 Forward() const { return Rotation() * Axis::Forward; }

  void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
  // Turns by `degrees` about a world axis through the object's position.
  void Rotate(Vec3 worldAxis, float degrees) {
    SetRotation(AngleAxis(degrees, worldAxis) * Rotation());
  }

  Mat4 LocalMatrix() const;
  Mat4 LocalToWorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

  Transform* Parent() const { return parent_; }
  // Moves this object under `parent` (null: a root of its scene). keepWorld keeps the world
  // placement; otherwise the local values stay and the world placement follows the parent.
  void SetParent(Transform* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* Child(int index) const { return children_.at(index); }
  const std::vector<Transform*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* ancestor) const;
  // Direct or deep child by name, depth first; null when none.
  Transform* FindChild(const std::string& name, bool deep = true) const;
  const char* TypeName() const override { return "Transform"; }

  // Bumped on every change of this transform or an ancestor; devices use it to skip work.
  uint64_t Version() const;

 private:
  friend class GameObject;
  friend class Runtime;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 0;
  void Touch() { ++version_; }
};

}  // namespace engine
