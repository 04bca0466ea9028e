#pragma once
// The engine system that owns the physics world. Each fixed step it (1) moves bodies whose
// Transforms game code moved, (2) builds what changed among bodies, colliders and joints,
// (3) steps the world once, (4) writes the awake dynamic bodies back to their Transforms,
// parents first, and (5) tells the behaviours on both objects of every newly touching pair.
//
// Components register themselves while active and enabled, handing in their settings; the
// system keeps its own record of each (handle, owning body, last synced Transform version) and
// answers the components' questions from it. A destroyed or deactivated object takes its
// bodies and colliders out at once, so it is safe mid-contact. A system that goes away before
// its components tells each of them (they then act as if no system were running).
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class HingeJoint;
class Rigidbody;
class Transform;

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

  // Registration, called by the components themselves. A body is made at once from the
  // component's settings at its Transform's pose; colliders and joints are placed at the next
  // step (or query), once the bodies they need exist.
  BodyId Attach(Rigidbody& body);
  void Detach(Rigidbody& body);
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void Rebuild(Collider& collider);
  void Attach(HingeJoint& joint);
  void Detach(HingeJoint& joint);
  void Rebuild(HingeJoint& joint);
  CharacterId Attach(CharacterController& character);
  void Detach(CharacterController& character);

  // What the world holds for a registered component: None or null until it is placed.
  ColliderId HandleOf(const Collider& collider) const;
  Rigidbody* BodyOf(const Collider& collider) const;
  HingeId HandleOf(const HingeJoint& joint) const;

 private:
  struct BodyEntry {
    Rigidbody* component;
    BodyId id;
    uint64_t syncedVersion;  // Transform version written or read by the last sync
  };
  struct ColliderEntry {
    Collider* component;
    ColliderId id = ColliderId::None;
    Rigidbody* attached = nullptr;     // the body it moves with; null when static
    BodyId staticBody = BodyId::None;  // its own body when static
    uint64_t syncedVersion = 0;        // static colliders: Transform version last placed
  };
  struct JointEntry {
    HingeJoint* component;
    HingeId id = HingeId::None;
    BodyId body = BodyId::None, connected = BodyId::None;
  };
  // A body to write back after the step: its depth below the root and its new pose.
  struct Pull {
    int depth;
    size_t entry;
    Vec3 position;
    Quat rotation;
  };

  PhysicsWorld world_;
  std::vector<BodyEntry> bodies_;  // in attach order
  // Colliders and joints in attach order (the order they are placed in, so world handles and
  // the solver's order follow the scene), found by component through the maps.
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::unordered_map<const Collider*, ColliderEntry*> colliderOf_;
  std::vector<std::unique_ptr<JointEntry>> joints_;
  std::unordered_map<const HingeJoint*, JointEntry*> jointOf_;
  std::vector<CharacterController*> characters_;
  std::map<ColliderId, ColliderEntry*> byHandle_;
  std::vector<Pull> pulls_;  // reused every step
  bool dirty_ = false;

  Rigidbody* OwningBody(const Collider& collider) const;
  void Place(ColliderEntry& entry);
  void Unplace(ColliderEntry& entry);
  void Place(JointEntry& entry);
  void Unplace(JointEntry& entry);
  // Places the colliders whose owning body changed and the joints not yet placed.
  void PlaceChanged();
  void PushTransforms();
  void PullTransforms();
  void Deliver(const ContactEvent& event);
  PhysicsHit Translate(const RayHit& hit) const;
};

}  // namespace engine
