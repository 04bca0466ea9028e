#pragma once
// A moving body for its GameObject: the object's Transform follows the body after every
// physics step, and a Transform moved by game code teleports the body (kinematic bodies are
// swept there instead). Colliders on this object and on children without a Rigidbody of their
// own belong to it. Settings are kept here, so they can be set before the body exists (the
// body lives while the component is active and enabled).
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;

class Rigidbody : public Component {
 public:
  float Mass() const { return settings_.mass; }  // kg
  void SetMass(float kilograms);                 // <= 0 refused with a log line
  float Drag() const { return settings_.drag; }  // 1/s
  void SetDrag(float perSecond);
  float AngularDrag() const { return settings_.angularDrag; }  // 1/s
  void SetAngularDrag(float perSecond);
  bool UseGravity() const { return settings_.useGravity; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return settings_.kind == BodyKind::Kinematic; }
  void SetKinematic(bool kinematic);
  AxisLocks PositionLocks() const { return settings_.positionLocks; }  // world axes
  void SetPositionLocks(AxisLocks locks);
  AxisLocks RotationLocks() const { return settings_.rotationLocks; }  // world axes
  void SetRotationLocks(AxisLocks locks);
  float MaxAngularSpeed() const { return settings_.maxAngularSpeed; }  // rad/s, default 7
  void SetMaxAngularSpeed(float radiansPerSecond);
  // Principal moments (kg·m²) about the object's local axes, in place of the colliders' own.
  void SetInertia(Vec3 moments);
  void ResetInertia();
  Vec3 Inertia() const;
  bool CanSleep() const { return settings_.canSleep; }
  void SetCanSleep(bool canSleep);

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

  BodyId Handle() const { return body_; }
  std::unique_ptr<Component> Clone() const override;
  const char* TypeName() const override { return "Rigidbody"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  BodySettings settings_;
  Vec3 velocity_{0}, angularVelocity_{0};  // kept while there is no body
  PhysicsSystem* system_ = nullptr;
  BodyId body_ = BodyId::None;
  uint64_t syncedVersion_ = 0;  // Transform version written or read by the last sync
  class PhysicsWorld* World() const;
};

}  // namespace engine
