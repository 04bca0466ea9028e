#pragma once
// The physics world: rigid bodies with colliders, hinge joints with springs, contact-begin
// reports, ray casts and kinematic characters, stepped once per fixed step. All values are in
// the engine's left-handed world (x right, y up, z forward), metres, kilograms, seconds.
//
// Guarantees:
// - Step(h) advances exactly one step of h seconds; the same calls in the same order give
//   bit-identical results.
// - A body whose state turns non-finite is put back where it was before the step, at rest,
//   with a log line; non-finite inputs are refused with a log line. No NaN leaves the world.
// - Handles of destroyed things are inert: setters ignore them, getters answer zero values.
#include <memory>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct PhysicsSettings {
  Vec3 gravity{0, -9.81f, 0};  // m/s²
  int solverIterations = 20;
  bool splitImpulse = true;         // resolve penetration without adding energy
  float sleepLinearSpeed = 0.05f;   // m/s; below this (and the angular one) a body may sleep
  float sleepAngularSpeed = 0.05f;  // rad/s
  // The gyroscopic term of spinning bodies (a tumbling box's wobble); bodies that only turn
  // about one axis gain nothing from it.
  bool gyroscopicForces = true;
  // Touching pairs the world keeps ready-made room for; more are allocated as they come.
  int pairPool = 4096;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(const PhysicsSettings& settings = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One step of dt seconds (the engine's fixed step, 0.02 s). Hinge springs are applied,
  // bodies move, and ContactsBegun() lists the pairs that started touching.
  void Step(float dt);
  const std::vector<ContactEvent>& ContactsBegun() const;

  // Bodies. A body without colliders moves but touches nothing.
  BodyId CreateBody(const BodySettings& settings);
  void DestroyBody(BodyId body);  // with its colliders and the hinges attached to it
  bool IsAlive(BodyId body) const;
  // A disabled body leaves the world (no contacts, no hinges) and keeps its state.
  void SetBodyEnabled(BodyId body, bool enabled);
  BodyKind Kind(BodyId body) const;
  // The settings the world uses for the body now, after its checks (the pose fields are the
  // ones it was made or last placed with); defaults for unknown bodies.
  BodySettings Settings(BodyId body) const;
  // Switches between Dynamic and Kinematic; static bodies stay static.
  void SetKinematic(BodyId body, bool kinematic);

  Vec3 Position(BodyId body) const;
  Quat Rotation(BodyId body) const;
  // Teleports (no velocity change, wakes the body).
  void SetPose(BodyId body, Vec3 position, Quat rotation);
  // Kinematic bodies: reach this pose at the end of the next step, pushing what is in the way.
  void MoveKinematic(BodyId body, Vec3 position, Quat rotation);

  Vec3 Velocity(BodyId body) const;              // m/s
  void SetVelocity(BodyId body, Vec3 v);         // m/s; locked axes stay 0
  Vec3 AngularVelocity(BodyId body) const;       // rad/s about world axes, clockwise along the axis
  void SetAngularVelocity(BodyId body, Vec3 w);  // rad/s; clamped to the maximum angular speed
  void AddForce(BodyId body, Vec3 force);        // N at the centre of mass, for the next step
  void AddImpulse(BodyId body, Vec3 impulse);    // N·s at the centre of mass, at once
  void AddImpulseAtPoint(BodyId body, Vec3 impulse, Vec3 worldPoint);  // N·s, m
  void AddTorque(BodyId body, Vec3 torque);                            // N·m, for the next step

  float Mass(BodyId body) const;
  void SetMass(BodyId body, float kilograms);  // <= 0 refused with a log line
  void SetDrag(BodyId body, float perSecond);
  void SetAngularDrag(BodyId body, float perSecond);
  void SetUseGravity(BodyId body, bool use);
  void SetPositionLocks(BodyId body, AxisLocks locks);
  void SetRotationLocks(BodyId body, AxisLocks locks);
  float MaxAngularSpeed(BodyId body) const;
  void SetMaxAngularSpeed(BodyId body, float radiansPerSecond);
  // Principal moments about the body's local axes (kg·m²); `useMoments` false goes back to
  // the inertia of the body's colliders.
  void SetInertia(BodyId body, bool useMoments, Vec3 moments);
  Vec3 Inertia(BodyId body) const;
  void SetCanSleep(BodyId body, bool canSleep);
  bool IsSleeping(BodyId body) const;
  void Sleep(BodyId body);
  void WakeUp(BodyId body);
  // The pose of a dynamic body that is awake (what a step may have moved); false, leaving the
  // outputs alone, for any other.
  bool AwakePose(BodyId body, Vec3& position, Quat& rotation) const;
  // Whether one of the body's solid colliders touched another solid collider after the last
  // step (the pairs ContactsBegun reported, until Bullet drops their last point).
  bool IsTouching(BodyId body) const;

  // Colliders, posed in their body's frame.
  ColliderId AddCollider(BodyId body, const ColliderSettings& settings);
  void RemoveCollider(ColliderId collider);
  // A disabled collider stops touching and stops being hit by rays.
  void SetColliderEnabled(ColliderId collider, bool enabled);
  void SetColliderMaterial(ColliderId collider, float friction, float bounciness);
  BodyId ColliderBody(ColliderId collider) const;
  bool IsTrigger(ColliderId collider) const;
  // The collider's bounding box in the world now (m); zero for unknown colliders.
  Aabb ColliderBounds(ColliderId collider) const;

  // Hinges. Angle 0 is the relative pose at creation.
  HingeId CreateHinge(const HingeSettings& settings);
  void DestroyHinge(HingeId hinge);
  void SetHingeLimits(HingeId hinge, bool use, float minDegrees, float maxDegrees);
  void SetHingeSpring(HingeId hinge, bool use, const HingeSpring& spring);
  HingeSpring Spring(HingeId hinge) const;
  // Current angle in degrees; with limits, read in the limits' range (it may exceed 180).
  float HingeAngle(HingeId hinge) const;
  float HingeVelocity(HingeId hinge) const;  // degrees/s

  // Ray casts against solid colliders (and triggers when asked). `direction` need not be unit.
  bool RayCast(Vec3 origin, Vec3 direction, float maxDistance, RayHit* hit,
               bool includeTriggers = false) const;
  std::vector<RayHit> RayCastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                 bool includeTriggers = false) const;  // nearest first

  // Kinematic characters: upright capsules moved by explicit motions. Dynamic bodies bump into
  // them; they slide along and stand on colliders, and never push anything.
  CharacterId CreateCharacter(const CharacterSettings& settings);
  void DestroyCharacter(CharacterId character);
  CharacterFlags MoveCharacter(CharacterId character, Vec3 motion);  // m
  bool IsGrounded(CharacterId character) const;  // the last move ended standing on something
  Vec3 CharacterPosition(CharacterId character) const;
  void SetCharacterPosition(CharacterId character, Vec3 position);
  void SetCharacterEnabled(CharacterId character, bool enabled);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
