#pragma once
// A collision shape on a GameObject. It belongs to the nearest active Rigidbody on its object
// or an ancestor; without one it is static, placed at its object (moving the object moves
// it). Sizes are in the object's local units and follow its scale. Disabling the component or
// deactivating the object takes the shape out of the world. Contact-begin and trigger-begin
// reports reach the behaviours of this object (and of its Rigidbody's object). The shape and
// material are handed to the physics system as settings; the system answers which body the
// collider moves with and its handle in the world.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
 public:
  Vec3 Center() const { return center_; }  // local offset, object units
  void SetCenter(Vec3 center);
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  float Friction() const { return friction_; }      // >= 0; a pair touches with the mean
  float Bounciness() const { return bounciness_; }  // 0..1; a pair touches with the larger
  void SetMaterial(float friction, float bounciness);
  // The Rigidbody this collider moves with; null when it is static (or not yet placed).
  Rigidbody* AttachedRigidbody() const;
  ColliderId Handle() const;  // None until placed in a world
  // The shape in the collider's own frame, unscaled, with its centre, material and trigger.
  ColliderSettings Settings() const;
  // The world's bounding box of the collider (m); empty (zero) until it is placed.
  Aabb WorldBounds() const;
  // Called by a physics system that goes away before the collider.
  void OnPhysicsSystemGone() { system_ = nullptr; }
  const char* TypeName() const override { return "Collider"; }

 protected:
  Collider() = default;
  // The shape kind and its sizes, unscaled.
  virtual void DescribeShape(ColliderSettings& settings) const = 0;
  // Copies the fields common to every collider into a clone.
  void CopyTo(Collider& copy) const;
  // A shape field changed: the world's shape is rebuilt.
  void ShapeChanged();
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 center_{0};
  bool trigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0;
  PhysicsSystem* system_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vec3 Size() const { return size_; }  // full extents, object units
  void SetSize(Vec3 size);
  std::unique_ptr<Component> Clone() const override;
  const char* TypeName() const override { return "BoxCollider"; }

 protected:
  void DescribeShape(ColliderSettings& settings) const override;

 private:
  Vec3 size_{1};
};

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  std::unique_ptr<Component> Clone() const override;
  const char* TypeName() const override { return "SphereCollider"; }

 protected:
  void DescribeShape(ColliderSettings& settings) const override;

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  float Height() const { return height_; }      // end to end, caps included
  int Direction() const { return direction_; }  // axis: 0 x, 1 y, 2 z
  void SetShape(float radius, float height, int direction = 1);
  std::unique_ptr<Component> Clone() const override;
  const char* TypeName() const override { return "CapsuleCollider"; }

 protected:
  void DescribeShape(ColliderSettings& settings) const override;

 private:
  float radius_ = 0.5f, height_ = 2;
  int direction_ = 1;
};

// Triangles in object units; collides as triangles when static, as the convex hull of its
// vertices when it belongs to a Rigidbody.
class MeshCollider : public Collider {
 public:
  void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  std::unique_ptr<Component> Clone() const override;
  const char* TypeName() const override { return "MeshCollider"; }

 protected:
  void DescribeShape(ColliderSettings& settings) const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
