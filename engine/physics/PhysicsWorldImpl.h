#pragma once
// Private to engine/physics: the records behind PhysicsWorld's handles and the Bullet world
// they live in. Every Bullet object carries its role in its user index and its record in its
// user pointer, so contacts and ray hits lead back to handles.
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace physics_detail {

enum ObjectRole : int { RoleBody = 1, RoleCollider = 2, RoleCharacter = 3 };

struct Material {
  float friction = 0.6f;
  float bounciness = 0;
};

struct BodyRecord;

struct ColliderRecord {
  ColliderId id = ColliderId::None;
  BodyRecord* body = nullptr;
  ColliderSettings settings;
  bool enabled = true;
  Material material;  // read by the contact callback through the shape's user pointer
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::unique_ptr<btCollisionShape> shape;
  // Triggers, and solid colliders of static bodies, are collision objects of their own.
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;
};

struct BodyRecord {
  BodyId id = BodyId::None;
  BodySettings settings;  // kind, mass, drags, locks and inertia as they are now
  bool enabled = true;
  Vec3 position{0};  // static bodies: their pose (moving bodies read it from `rigid`)
  Quat rotation{1, 0, 0, 0};
  std::unique_ptr<btRigidBody> rigid;  // dynamic and kinematic bodies
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<ColliderRecord*> colliders;  // in the order they were added
  std::vector<ColliderRecord*> children;   // colliders by child index of the body's shape
  uint64_t touchedAt = 0;                  // the step after which it last touched something solid
  btTransform lastGood;                    // pose before the current step
  btVector3 lastVelocity{0, 0, 0};         // velocities before the current step (impacts)
  btVector3 lastAngularVelocity{0, 0, 0};
  bool inWorld = false;
};

struct HingeRecord {
  HingeId id = HingeId::None;
  HingeSettings settings;
  std::unique_ptr<btHingeConstraint> constraint;
  bool inWorld = false;
};

struct CharacterRecord {
  CharacterId id = CharacterId::None;
  CharacterSettings settings;
  std::unique_ptr<btCapsuleShape> shape;
  std::unique_ptr<btCollisionObject> object;
  bool enabled = true;
  bool inWorld = false;
  bool grounded = false;
};

// Keeps bodies of one nonzero collision group (carried in each object's second user index)
// from ever becoming a broadphase pair, on top of the usual group and mask test.
struct GroupFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// A dynamics world that clamps each body's angular speed before positions are integrated.
class ClampedWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void integrateTransforms(btScalar timeStep) override;
};

}  // namespace physics_detail

struct PhysicsWorld::Impl {
  explicit Impl(const PhysicsSettings& s);
  ~Impl();
  static btDefaultCollisionConstructionInfo Pools(const PhysicsSettings& s);

  PhysicsSettings settings;
  btDefaultCollisionConfiguration configuration{Pools(settings)};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  physics_detail::GroupFilter groupFilter;
  btSequentialImpulseConstraintSolver solver;
  physics_detail::ClampedWorld world{&dispatcher, &broadphase, &solver, &configuration};

  // Ordered by handle, so every pass over them runs in creation order.
  std::map<BodyId, std::unique_ptr<physics_detail::BodyRecord>> bodies;
  std::map<ColliderId, std::unique_ptr<physics_detail::ColliderRecord>> colliders;
  std::map<HingeId, std::unique_ptr<physics_detail::HingeRecord>> hinges;
  std::map<CharacterId, std::unique_ptr<physics_detail::CharacterRecord>> characters;
  uint32_t nextId = 1;
  uint64_t steps = 0;  // steps taken, counting from 1

  // Pairs touching after the last step, sorted; `scratch` is reused to build the next list.
  std::vector<std::pair<ColliderId, ColliderId>> touching, scratch;
  std::vector<ContactEvent> begun;

  physics_detail::BodyRecord* Body(BodyId id) const;
  physics_detail::ColliderRecord* Collider(ColliderId id) const;
  physics_detail::HingeRecord* Hinge(HingeId id) const;
  physics_detail::CharacterRecord* Character(CharacterId id) const;
  btRigidBody* Rigid(BodyId id) const;  // null for static, unknown and destroyed bodies

  // Bodies (PhysicsBodies.cpp).
  void CreateRigid(physics_detail::BodyRecord& body);
  void RebuildShape(physics_detail::BodyRecord& body);
  void ApplyMass(physics_detail::BodyRecord& body);
  void ApplyMotionSettings(physics_detail::BodyRecord& body);
  void PlaceOwnObjects(physics_detail::BodyRecord& body);
  void InsertBody(physics_detail::BodyRecord& body);
  void RemoveBody(physics_detail::BodyRecord& body);
  void InsertCollider(physics_detail::ColliderRecord& collider);
  void RemoveColliderObject(physics_detail::ColliderRecord& collider);
  btTransform BodyTransform(const physics_detail::BodyRecord& body) const;

  // Hinges (PhysicsHinges.cpp).
  void RefreshHinge(physics_detail::HingeRecord& hinge);
  void RemoveHingesOf(BodyId body);
  void DriveSprings(float dt);
  float RawAngle(physics_detail::HingeRecord& hinge) const;           // rad, hinge's range
  float RawVelocity(const physics_detail::HingeRecord& hinge) const;  // rad/s

  // Stepping (PhysicsWorld.cpp).
  void GuardNonFinite();
  void CollectContacts();
  physics_detail::ColliderRecord* ColliderAt(const btCollisionObject* object, int child) const;
};

}  // namespace engine
