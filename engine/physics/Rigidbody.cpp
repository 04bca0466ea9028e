#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld* Rigidbody::World() const {
  return system_ && body_ != BodyId::None ? &system_->World() : nullptr;
}

void Rigidbody::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->Attach(*this);
}

void Rigidbody::OnDisable() {
  if (system_) system_->Detach(*this);
}

std::unique_ptr<Component> Rigidbody::Clone() const {
  auto copy = std::make_unique<Rigidbody>();
  copy->settings_ = settings_;
  return copy;
}

void Rigidbody::SetMass(float kilograms) {
  if (!(kilograms > 0)) {
    if (auto* w = World()) w->SetMass(body_, kilograms);  // logs the refusal
    return;
  }
  settings_.mass = kilograms;
  if (auto* w = World()) w->SetMass(body_, kilograms);
}

void Rigidbody::SetDrag(float perSecond) {
  settings_.drag = perSecond;
  if (auto* w = World()) w->SetDrag(body_, perSecond);
}

void Rigidbody::SetAngularDrag(float perSecond) {
  settings_.angularDrag = perSecond;
  if (auto* w = World()) w->SetAngularDrag(body_, perSecond);
}

void Rigidbody::SetUseGravity(bool use) {
  settings_.useGravity = use;
  if (auto* w = World()) w->SetUseGravity(body_, use);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (settings_.kind == BodyKind::Static) return;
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
  settings_.maxAngularSpeed = radiansPerSecond;
  if (auto* w = World()) w->SetMaxAngularSpeed(body_, radiansPerSecond);
}

void Rigidbody::SetInertia(Vec3 moments) {
  settings_.overrideInertia = true;
  settings_.inertia = moments;
  if (auto* w = World()) w->SetInertia(body_, true, moments);
}

void Rigidbody::ResetInertia() {
  settings_.overrideInertia = false;
  if (auto* w = World()) w->SetInertia(body_, false, {});
}

Vec3 Rigidbody::Inertia() const {
  auto* w = World();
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

}  // namespace engine
