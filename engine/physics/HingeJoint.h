#pragma once
// A hinge between this object's Rigidbody and a connected Rigidbody (or the world). Anchor
// and axis are in this object's local frame; angle 0 is the relative pose when the joint is
// made, and positive angles turn this body clockwise looking along the axis. The spring can
// be rewritten every step; with damper 0 it does not overshoot (see PhysicsTypes.h).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class HingeJoint : public Component {
 public:
  Rigidbody* ConnectedBody() const { return connected_.Get(); }
  void SetConnectedBody(Rigidbody* body);           // null: jointed to the world
  Vec3 Anchor() const { return settings_.anchor; }  // object units
  void SetAnchor(Vec3 anchor);
  Vec3 RotationAxis() const { return settings_.axis; }
  void SetRotationAxis(Vec3 axis);
  bool UseLimits() const { return settings_.useLimits; }
  float MinAngle() const { return settings_.minAngle; }  // degrees
  float MaxAngle() const { return settings_.maxAngle; }  // degrees
  void SetLimits(bool use, float minDegrees, float maxDegrees);
  bool UseSpring() const { return settings_.useSpring; }
  void SetUseSpring(bool use);
  const HingeSpring& Spring() const { return settings_.spring; }
  void SetSpring(const HingeSpring& spring);
  bool EnableCollision() const { return settings_.enableCollision; }
  void SetEnableCollision(bool enable);
  // Both bodies are locked to the plane across the axis (see HingeSettings::planar): the
  // hinge solves only what that plane leaves.
  bool Planar() const { return settings_.planar; }
  void SetPlanar(bool planar);
  float Angle() const;     // degrees, 0 while the joint does not exist
  float Velocity() const;  // degrees/s
  // The hinge as handed to the physics system; its bodies are filled in by the system.
  const HingeSettings& Settings() const { return settings_; }

  HingeId Handle() const;  // None until placed in a world
  // Called by a physics system that goes away before the joint.
  void OnPhysicsSystemGone() { system_ = nullptr; }
  std::unique_ptr<Component> Clone() const override;
  const char* TypeName() const override { return "HingeJoint"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  HingeSettings settings_;  // without bodies: the system knows them
  Ref<Rigidbody> connected_;
  PhysicsSystem* system_ = nullptr;
  void Changed();
};

}  // namespace engine
