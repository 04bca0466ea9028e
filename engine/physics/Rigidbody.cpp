/*
 * Keeps a body's settings on the component and mirrors them into a physics world while a body
 * exists there. Enabling attaches to the current physics system and hands over the stored
 * velocities; disabling detaches and drops the handle. In between, setters write the setting first
 * and then forward it, and motion calls go straight to the world. Without a body, settings and
 * velocities are kept for the next enable, while forces, impulses, torques and moves are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/BodyChecks.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// A Rigidbody always moves: a static kind reads as dynamic, and a refused mass leaves the
// default one.
BodySettings Moving(BodySettings s) {
  if (s.kind == BodyKind::Static) s.kind = BodyKind::Dynamic;
  if (!MassIsUsable(s.mass)) s.mass = BodySettings{}.mass;
  return CheckedBodySettings(s);
}

}  // namespace

Rigidbody::Rigidbody(const BodySettings& settings) : settings_(Moving(settings)) {}

// Null whenever no system is held; callers take that as having no body.
PhysicsWorld* Rigidbody::World() const {
  return system_ ? &system_->World() : nullptr;
}

void Rigidbody::OnEnable() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system) return;
  system_ = system;
  body_ = system->Attach(*this);
  system->World().SetVelocity(body_, velocity_);
  system->World().SetAngularVelocity(body_, angularVelocity_);
  // The stored velocities are used up here, so a later enable starts at rest unless a setter ran
  // while there was no body.
  velocity_ = angularVelocity_ = Vec3{0};
}

void Rigidbody::OnDisable() {
  // Nothing to undo when OnEnable found no system or OnPhysicsSystemGone already cleared it.
  if (!system_) return;
  system_->Detach(*this);
  system_ = nullptr;
  body_ = BodyId::None;
}

std::unique_ptr<Component> Rigidbody::Clone() const {
  // Only the settings are copied: the clone starts with no body and zero velocity, even when this
  // one is moving.
  return std::make_unique<Rigidbody>(settings_);
}

void Rigidbody::SetMass(float kilograms) {
  if (!MassIsUsable(kilograms)) return;
  // A mass set while kinematic is stored, but Mass() still reads 0: after SetMass(5) it reads 5
  // only once SetKinematic(false) has run.
  settings_.mass = kilograms;
  if (auto* w = World()) w->SetMass(body_, kilograms);
}

void Rigidbody::SetDrag(float perSecond) {
  settings_.drag = CheckedRate(perSecond, "drag");
  // The world gets the checked value, not the argument, so Drag() and the body agree: -2 is stored
  // and sent as 0.
  if (auto* w = World()) w->SetDrag(body_, settings_.drag);
}

void Rigidbody::SetAngularDrag(float perSecond) {
  settings_.angularDrag = CheckedRate(perSecond, "angular drag");
  if (auto* w = World()) w->SetAngularDrag(body_, settings_.angularDrag);
}

void Rigidbody::SetUseGravity(bool use) {
  settings_.useGravity = use;
  if (auto* w = World()) w->SetUseGravity(body_, use);
}

void Rigidbody::SetKinematic(bool kinematic) {
  settings_.kind = kinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
  if (auto* w = World()) w->SetKinematic(body_, kinematic);
}

void Rigidbody::SetPositionLocks(AxisLocks locks) {
  settings_.positionLocks = locks;
  if (auto* w = World()) w->SetPositionLocks(body_, locks);
}

void Rigidbody::SetRotationLocks(AxisLocks locks) {
  settings_.rotationLocks = locks;
  if (auto* w = World()) w->SetRotationLocks(body_, locks);
}

void Rigidbody::SetMaxAngularSpeed(float radiansPerSecond) {
  settings_.maxAngularSpeed = CheckedRate(radiansPerSecond, "max angular speed");
  if (auto* w = World()) w->SetMaxAngularSpeed(body_, settings_.maxAngularSpeed);
}

void Rigidbody::SetInertia(Vec3 moments) {
  if (!InertiaIsUsable(moments)) return;
  settings_.overrideInertia = true;
  settings_.inertia = moments;
  if (auto* w = World()) w->SetInertia(body_, true, moments);
}

void Rigidbody::ResetInertia() {
  // The stored moments stay, but the cleared flag makes Inertia() ignore them.
  settings_.overrideInertia = false;
  if (auto* w = World()) w->SetInertia(body_, false, {});
}

Vec3 Rigidbody::Inertia() const {
  auto* w = World();
  // Without a body there is only the override to report, and zero stands for having none.
  return w ? w->Inertia(body_) : (settings_.overrideInertia ? settings_.inertia : Vec3{0});
}

void Rigidbody::SetCanSleep(bool canSleep) {
  settings_.canSleep = canSleep;
  if (auto* w = World()) w->SetCanSleep(body_, canSleep);
}

Vec3 Rigidbody::Velocity() const {
  auto* w = World();
  return w ? w->Velocity(body_) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
  if (auto* w = World())
    w->SetVelocity(body_, v);
  else
    velocity_ = v;
}

Vec3 Rigidbody::AngularVelocity() const {
  auto* w = World();
  return w ? w->AngularVelocity(body_) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
  if (auto* world = World())
    world->SetAngularVelocity(body_, w);
  else
    angularVelocity_ = w;
}

void Rigidbody::AddForce(Vec3 newtons) {
  // Dropped without a body, unlike a velocity, which SetVelocity keeps for OnEnable.
  if (auto* w = World()) w->AddForce(body_, newtons);
}

void Rigidbody::AddImpulse(Vec3 newtonSeconds) {
  if (auto* w = World()) w->AddImpulse(body_, newtonSeconds);
}

void Rigidbody::AddImpulseAtPoint(Vec3 newtonSeconds, Vec3 worldPoint) {
  if (auto* w = World()) w->AddImpulseAtPoint(body_, newtonSeconds, worldPoint);
}

void Rigidbody::AddTorque(Vec3 newtonMetres) {
  if (auto* w = World()) w->AddTorque(body_, newtonMetres);
}

void Rigidbody::MoveTo(Vec3 position, Quat rotation) {
  if (auto* w = World()) w->MoveKinematic(body_, position, rotation);
}

Vec3 Rigidbody::Position() const {
  auto* w = World();
  // With no body to ask, the owner's Transform answers.
  return w ? w->Position(body_) : OwnerTransform().Position();
}

Quat Rigidbody::Rotation() const {
  auto* w = World();
  return w ? w->Rotation(body_) : OwnerTransform().Rotation();
}

bool Rigidbody::IsSleeping() const {
  auto* w = World();
  return w && w->IsSleeping(body_);
}

void Rigidbody::Sleep() {
  if (auto* w = World()) w->Sleep(body_);
}

void Rigidbody::WakeUp() {
  if (auto* w = World()) w->WakeUp(body_);
}

bool Rigidbody::IsTouching() const {
  auto* w = World();
  return w && w->IsTouching(body_);
}

}  // namespace engine
