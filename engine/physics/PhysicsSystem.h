#pragma once
// The engine system that owns the physics world. Each fixed step it (1) builds what changed
// among bodies, colliders and joints, (2) moves bodies whose Transforms game code moved,
// (3) steps the world once, (4) writes dynamic bodies back to their Transforms, parents
// first, and (5) tells the behaviours on both objects of every newly touching pair.
// Components register themselves while active and enabled; a destroyed or deactivated object
// takes its bodies and colliders out at once, so it is safe mid-contact.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class HingeJoint;
class Rigidbody;

struct PhysicsHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for static colliders
  Vec3 point{0};                   // m, world
  Vec3 normal{0};                  // world, unit
  float distance = 0;              // m
};

class PhysicsSystem : public EngineSystem {
 public:
  explicit PhysicsSystem(const PhysicsSettings& settings = {});
  ~PhysicsSystem() override;
  // The runtime's physics system, or null when there is none (or no runtime).
  static PhysicsSystem* Current();

  PhysicsWorld& World() { return world_; }
  void FixedStep(float dt) override;

  bool RayCast(Vec3 origin, Vec3 direction, float maxDistance, PhysicsHit* hit,
               bool includeTriggers = false);
  std::vector<PhysicsHit> RayCastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                     bool includeTriggers = false);
  // Brings the world up to date with the components now (runs at every step by itself).
  void Refresh();

  // Registration, called by the components themselves.
  void Attach(Rigidbody& body);
  void Detach(Rigidbody& body);
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void Rebuild(Collider& collider);
  void Attach(HingeJoint& joint);
  void Detach(HingeJoint& joint);
  void Rebuild(HingeJoint& joint);
  void Attach(CharacterController& character);
  void Detach(CharacterController& character);

 private:
  PhysicsWorld world_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<HingeJoint*> joints_;
  std::vector<CharacterController*> characters_;
  std::map<ColliderId, Collider*> byCollider_;
  bool dirty_ = false;

  Rigidbody* OwningBody(const Collider& collider) const;
  void Place(Collider& collider);
  void Unplace(Collider& collider);
  void Place(HingeJoint& joint);
  void Unplace(HingeJoint& joint);
  void PushTransforms();
  void PullTransforms();
  void Deliver(const ContactEvent& event);
  PhysicsHit Translate(const RayHit& hit) const;
};

}  // namespace engine
