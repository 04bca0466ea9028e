/*
 * Holds a hinge's settings on the component and passes them to the physics system while one is
 * attached. Setters store the value first, so it is kept even when no system exists. Limits and
 * spring go straight to the live hinge through its handle; the other setters call Changed, which
 * asks the system to rebuild the joint.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void HingeJoint::OnEnable() {
  system_ = PhysicsSystem::Current();
  if (system_) system_->Attach(*this);
}

void HingeJoint::OnDisable() {
  if (system_) system_->Detach(*this);
  // From here on setters only store their values, and Angle and Velocity return 0.
  system_ = nullptr;
}

// A result other than None implies that system_ is set; callers rely on this and use system_
// without a second test.
HingeId HingeJoint::Handle() const {
  return system_ ? system_->HandleOf(*this) : HingeId::None;
}

void HingeJoint::Changed() {
  if (system_) system_->Rebuild(*this);
}

// The copy has no system yet, so it has no handle until its own OnEnable attaches it.
std::unique_ptr<Component> HingeJoint::Clone() const {
  auto copy = std::make_unique<HingeJoint>();
  copy->settings_ = settings_;
  copy->connected_ = connected_;
  return copy;
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
  connected_.Reset(body);
  Changed();
}

void HingeJoint::SetAnchor(Vec3 anchor) {
  settings_.anchor = anchor;
  Changed();
}

void HingeJoint::SetRotationAxis(Vec3 axis) {
  settings_.axis = axis;
  Changed();
}

void HingeJoint::SetLimits(bool use, float minDegrees, float maxDegrees) {
  settings_.useLimits = use;
  settings_.minAngle = minDegrees;
  settings_.maxAngle = maxDegrees;
  if (const HingeId id = Handle(); id != HingeId::None)
    system_->World().SetHingeLimits(id, use, minDegrees, maxDegrees);
}

void HingeJoint::SetUseSpring(bool use) {
  settings_.useSpring = use;
  if (const HingeId id = Handle(); id != HingeId::None)
    system_->World().SetHingeSpring(id, use, settings_.spring);
}

void HingeJoint::SetSpring(const HingeSpring& spring) {
  settings_.spring = spring;
  if (const HingeId id = Handle(); id != HingeId::None)
    system_->World().SetHingeSpring(id, settings_.useSpring, spring);
}

void HingeJoint::SetEnableCollision(bool enable) {
  settings_.enableCollision = enable;
  Changed();
}

void HingeJoint::SetPlanar(bool planar) {
  settings_.planar = planar;
  Changed();
}

float HingeJoint::Angle() const {
  const HingeId id = Handle();
  return id != HingeId::None ? system_->World().HingeAngle(id) : 0.f;
}

float HingeJoint::Velocity() const {
  const HingeId id = Handle();
  return id != HingeId::None ? system_->World().HingeVelocity(id) : 0.f;
}

}  // namespace engine
