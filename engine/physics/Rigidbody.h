#pragma once
// A moving body for its GameObject: the object's Transform follows the body after every
// physics step, and a Transform moved by game code teleports the body (kinematic bodies are
// swept there instead). Colliders on this object and on children without a Rigidbody of their
// own belong to it.
//
// The body is made from a settings struct, checked once when the component is created (the
// rules of engine/physics/BodyChecks.h); its position and rotation come from the Transform.
// The body lives while the component is active and enabled. The setters change a setting at
// run time under the same rules, and every getter reports what the world uses: a refused value
// leaves the previous one, a replaced value reads as its replacement.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;
class PhysicsWorld;

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  explicit Rigidbody(const BodySettings& settings);

  const BodySettings& Settings() const { return settings_; }
  // kg; 0 while kinematic (the world treats the body as immovable then)
  float Mass() const { return settings_.kind == BodyKind::Dynamic ? settings_.mass : 0.f; }
  void SetMass(float kilograms);                 // <= 0 or non-finite refused with a log line
  float Drag() const { return settings_.drag; }  // 1/s
  void SetDrag(float perSecond);                 // negative or non-finite: 0
  float AngularDrag() const { return settings_.angularDrag; }  // 1/s
  void SetAngularDrag(float perSecond);                        // negative or non-finite: 0
  bool UseGravity() const { return settings_.useGravity; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return settings_.kind == BodyKind::Kinematic; }
  void SetKinematic(bool kinematic);
  AxisLocks PositionLocks() const { return settings_.positionLocks; }  // world axes
  void SetPositionLocks(AxisLocks locks);
  AxisLocks RotationLocks() const { return settings_.rotationLocks; }  // world axes
  void SetRotationLocks(AxisLocks locks);
  float MaxAngularSpeed() const { return settings_.maxAngularSpeed; }  // rad/s, default 7
  void SetMaxAngularSpeed(float radiansPerSecond);                     // negative or non-finite: 0
  // Principal moments (kg·m²) about the object's local axes, in place of the colliders' own;
  // moments that are not all positive and finite are refused.
  void SetInertia(Vec3 moments);
  void ResetInertia();
  Vec3 Inertia() const;
  bool CanSleep() const { return settings_.canSleep; }
  void SetCanSleep(bool canSleep);
  // Bodies sharing a nonzero group never collide with each other (the parts of one ragdoll).
  uint32_t CollisionGroup() const { return settings_.collisionGroup; }

  Vec3 Velocity() const;  // m/s
  void SetVelocity(Vec3 metresPerSecond);
  Vec3 AngularVelocity() const;  // rad/s about world axes
  void SetAngularVelocity(Vec3 radiansPerSecond);
  void AddForce(Vec3 newtons);  // for the next physics step
  void AddImpulse(Vec3 newtonSeconds);
  void AddImpulseAtPoint(Vec3 newtonSeconds, Vec3 worldPoint);
  void AddTorque(Vec3 newtonMetres);  // for the next physics step
  // Kinematic bodies: sweep to this pose during the next step; others are teleported.
  void MoveTo(Vec3 position, Quat rotation);
  Vec3 Position() const;  // the body's, which the Transform follows after each step
  Quat Rotation() const;
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();
  // Whether one of its solid colliders touched another solid collider after the last step.
  bool IsTouching() const;

  // The body in its world; None while the component is not active.
  BodyId Handle() const { return body_; }
  // Called by a physics system that goes away before the component.
  void OnPhysicsSystemGone() {
    system_ = nullptr;
    body_ = BodyId::None;
  }
  std::unique_ptr<Component> Clone() const override;
  const char* TypeName() const override { return "Rigidbody"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  BodySettings settings_;
  Vec3 velocity_{0}, angularVelocity_{0};  // kept while there is no body
  PhysicsSystem* system_ = nullptr;
  BodyId body_ = BodyId::None;
  PhysicsWorld* World() const;
};

}  // namespace engine
