/*
 * Runs the step cycle of the physics world and reports which collider pairs began touching. Step
 * saves each moving body's pose and velocities, advances Bullet once, puts bodies that went
 * non-finite back to the saved pose, then reads the contact manifolds. The saved velocities also
 * give new contacts their impact speed. The sorted pair list left by one step is what the next
 * compares against to tell a new touch from a continuing one. The callbacks at the top feed
 * material, filter and speed rules into Bullet's own step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

namespace {

// A manifold point this close (m) starts a touch; the pair then stays touching until Bullet
// drops its last point, so resting contacts do not flicker in and out.
constexpr float TouchDistance = 0.005f;

// Climbs from the touched part towards the whole shape and takes the first material found. A shape
// without one, such as a single mesh triangle, thus gets its parent's; null means none in the
// chain had one.
const Material* MaterialOf(const btCollisionObjectWrapper* wrap) {
  for (; wrap; wrap = wrap->m_parent)
    if (auto* m = static_cast<const Material*>(wrap->getCollisionShape()->getUserPointer()))
      return m;
  return nullptr;
}

// Per-collider friction and bounciness, also for the children of compound bodies.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
  const Material* ma = MaterialOf(a);
  const Material* mb = MaterialOf(b);
  Material fa = ma ? *ma : Material{};
  Material fb = mb ? *mb : Material{};
  // Frictions 0.6 and 0.2 give 0.4; bounciness 0 and 0.5 gives 0.5. A side without a material
  // counts with the defaults, 0.6 and 0.
  point.m_combinedFriction = (fa.friction + fb.friction) * 0.5f;
  point.m_combinedRestitution = std::max(fa.bounciness, fb.bounciness);
  return true;
}

bool Finite(const btVector3& v) {
  return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

bool Finite(const btTransform& t) {
  const btQuaternion q = t.getRotation();
  return Finite(t.getOrigin()) && std::isfinite(q.x()) && std::isfinite(q.y()) &&
         std::isfinite(q.z()) && std::isfinite(q.w());
}

// Velocity of a body at a world point as it was before the step, so impacts read the speed
// they hit with rather than what the solver left.
Vec3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
  const btRigidBody* rigid = btRigidBody::upcast(object);
  // Everything but a moving body counts as at rest. The role test must come before the cast below,
  // since the user pointer's type depends on it.
  if (!rigid || object->getUserIndex() != RoleBody) return Vec3{0};
  auto* body = static_cast<const BodyRecord*>(rigid->getUserPointer());
  const btVector3 arm = point - rigid->getCenterOfMassPosition();
  return bullet::FromPoint(body->lastVelocity + body->lastAngularVelocity.cross(arm));
}

}  // namespace

// An installed filter replaces Bullet's default test, so the group and mask check is repeated
// here. Testing only a's group for 0 is enough: if b's is 0 and a's is not, they differ and the
// pair passes.
bool GroupFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const int group = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex2();
  return group == 0 ||
         group != static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex2();
}

// Bullet calls this after the solver, so the clamp acts on solved velocities, and the base call
// must come last to turn bodies by the clamped ones. With a maximum of 7 rad/s, a spin of 14 is
// scaled by 0.5 and keeps its axis.
void ClampedWorld::integrateTransforms(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* rigid = m_nonStaticRigidBodies[i];
    auto* record = static_cast<const BodyRecord*>(rigid->getUserPointer());
    if (!record || rigid->isStaticOrKinematicObject()) continue;
    const btScalar max = record->settings.maxAngularSpeed;
    const btVector3 w = rigid->getAngularVelocity();
    const btScalar speed = w.length();
    if (speed > max) rigid->setAngularVelocity(w * (max / speed));
  }
  btDiscreteDynamicsWorld::integrateTransforms(timeStep);
}

// Runs while Impl's members are being initialized, so `settings` must stay declared before
// `configuration`.
btDefaultCollisionConstructionInfo PhysicsWorld::Impl::Pools(const PhysicsSettings& s) {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = std::max(1, s.pairPool);
  info.m_defaultMaxCollisionAlgorithmPoolSize = std::max(1, s.pairPool);
  return info;
}

PhysicsWorld::Impl::Impl(const PhysicsSettings& s) : settings(s) {
  // This hook is global to the process and shared by every world, so the callback must keep no
  // state of its own. Bullet calls it only for contacts where an object has the custom material
  // callback flag.
  gContactAddedCallback = CombineMaterials;
  world.setGravity(bullet::ToPoint(s.gravity));
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&groupFilter);
  // Only awake objects get new bounds each step; whatever moves a sleeping or static object
  // refreshes its bounds itself.
  world.setForceUpdateAllAabbs(false);
  btContactSolverInfo& info = world.getSolverInfo();
  info.m_numIterations = std::max(1, s.solverIterations);
  info.m_splitImpulse = s.splitImpulse ? 1 : 0;
  // A random solving order would break the promise of bit-identical results.
  info.m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
}

// The record maps are declared after `world` and so are destroyed before it; everything has to
// leave the world first or it would hold dangling pointers. Hinges go first because constraints
// refer to their bodies.
PhysicsWorld::Impl::~Impl() {
  for (auto& [id, hinge] : hinges)
    if (hinge->inWorld) world.removeConstraint(hinge->constraint.get());
  for (auto& [id, character] : characters)
    if (character->inWorld) world.removeCollisionObject(character->object.get());
  for (auto& [id, collider] : colliders) RemoveColliderObject(*collider);
  for (auto& [id, body] : bodies)
    if (body->inWorld && body->rigid) world.removeRigidBody(body->rigid.get());
}

BodyRecord* PhysicsWorld::Impl::Body(BodyId id) const {
  auto it = bodies.find(id);
  return it == bodies.end() ? nullptr : it->second.get();
}

ColliderRecord* PhysicsWorld::Impl::Collider(ColliderId id) const {
  auto it = colliders.find(id);
  return it == colliders.end() ? nullptr : it->second.get();
}

HingeRecord* PhysicsWorld::Impl::Hinge(HingeId id) const {
  auto it = hinges.find(id);
  return it == hinges.end() ? nullptr : it->second.get();
}

CharacterRecord* PhysicsWorld::Impl::Character(CharacterId id) const {
  auto it = characters.find(id);
  return it == characters.end() ? nullptr : it->second.get();
}

btRigidBody* PhysicsWorld::Impl::Rigid(BodyId id) const {
  BodyRecord* body = Body(id);
  return body ? body->rigid.get() : nullptr;
}

void PhysicsWorld::Impl::GuardNonFinite() {
  for (auto& [id, body] : bodies) {
    btRigidBody* rigid = body->rigid.get();
    if (!rigid || !body->inWorld) continue;
    if (Finite(rigid->getWorldTransform()) && Finite(rigid->getLinearVelocity()) &&
        Finite(rigid->getAngularVelocity()))
      continue;
    LogLine(LogLevel::Warning) << "physics: body " << static_cast<uint32_t>(id)
                               << " became non-finite; reset to its last pose, at rest";
    rigid->setCenterOfMassTransform(body->lastGood);
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    rigid->clearForces();
    rigid->forceActivationState(ACTIVE_TAG);  // Bullet retires objects whose bounds overflowed
    ApplyMotionSettings(*body);
    // Refreshes the bounds from the restored pose, so that queries before the next step do not use
    // those of the bad one.
    world.updateSingleAabb(rigid);
    PlaceOwnObjects(*body);
  }
}

ColliderRecord* PhysicsWorld::Impl::ColliderAt(const btCollisionObject* object, int child) const {
  switch (object->getUserIndex()) {
    case RoleCollider:
      return static_cast<ColliderRecord*>(object->getUserPointer());
    case RoleBody: {
      auto* body = static_cast<BodyRecord*>(object->getUserPointer());
      if (body->children.empty()) return nullptr;
      // A lone child needs no index, so whatever Bullet put there is ignored; with several, the
      // index must be in range.
      if (body->children.size() == 1) return body->children.front();
      if (child < 0 || child >= static_cast<int>(body->children.size())) return nullptr;
      return body->children[child];
    }
    // Characters end up here, so their contacts are never reported.
    default:
      return nullptr;
  }
}

void PhysicsWorld::Impl::CollectContacts() {
  begun.clear();
  // `now` is the spare buffer; the swap below makes it the current list and keeps the old one's
  // storage for the next step.
  std::vector<std::pair<ColliderId, ColliderId>>& now = scratch;
  now.clear();
  const int count = dispatcher.getNumManifolds();
  for (int m = 0; m < count; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      ColliderRecord* a = ColliderAt(manifold->getBody0(), point.m_index0);
      ColliderRecord* b = ColliderAt(manifold->getBody1(), point.m_index1);
      if (!a || !b || a == b) continue;
      // Keys put the lower handle first, so colliders 7 and 3 give (3, 7) whichever Bullet lists
      // first.
      const bool flipped = b->id < a->id;
      const auto key = flipped ? std::make_pair(b->id, a->id) : std::make_pair(a->id, b->id);
      const bool wasTouching = std::binary_search(touching.begin(), touching.end(), key);
      // A speculative point the solver already pushed on counts as touching in this step.
      const bool touches = point.getDistance() <= TouchDistance || point.getAppliedImpulse() > 0;
      // A new pair 8 mm apart with no impulse is skipped, while one that touched last step stays
      // in the list at the same distance.
      if (!wasTouching && !touches) continue;
      now.push_back(key);
      // Step has already counted this step, so the stamp equals `steps` until the next one.
      if (!a->settings.isTrigger && !b->settings.isTrigger)
        a->body->touchedAt = b->body->touchedAt = steps;
      if (wasTouching) continue;
      // Report with a = the lower handle; Bullet's normal points from body1 to body0.
      btVector3 normal = point.m_normalWorldOnB;
      const btVector3 at = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
      Vec3 relative = VelocityAt(manifold->getBody0(), at) - VelocityAt(manifold->getBody1(), at);
      if (flipped) {
        std::swap(a, b);
        normal = -normal;
        relative = -relative;
      }
      ContactEvent event;
      event.a = a->id;
      event.b = b->id;
      event.bodyA = a->body->id;
      event.bodyB = b->body->id;
      event.point = bullet::FromPoint(at);
      event.normal = bullet::FromPoint(normal);
      event.relativeVelocity = relative;
      event.trigger = a->settings.isTrigger || b->settings.isTrigger;
      begun.push_back(event);
    }
  }
  // Each contact point added its pair, so duplicates are common. Sorting makes them adjacent for
  // unique and keeps the list fit for next step's binary search.
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  std::swap(touching, now);
  // A pair may show in several manifolds (compound children): keep its first report.
  std::stable_sort(begun.begin(), begun.end(), [](const ContactEvent& x, const ContactEvent& y) {
    return std::make_pair(x.a, x.b) < std::make_pair(y.a, y.b);
  });
  begun.erase(std::unique(begun.begin(), begun.end(),
                          [](const ContactEvent& x, const ContactEvent& y) {
                            return x.a == y.a && x.b == y.b;
                          }),
              begun.end());
}

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : impl_(std::make_unique<Impl>(settings)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
  // Written as !(dt > 0) so that NaN is refused too. A refused step leaves the previous contact
  // list in place.
  if (!(dt > 0) || !std::isfinite(dt)) {
    LogLine(LogLevel::Warning) << "physics: step of " << dt << " s refused";
    return;
  }
  Impl& w = *impl_;
  w.DriveSprings(dt);
  for (auto& [id, body] : w.bodies) {
    if (!body->rigid) continue;
    body->lastGood = body->rigid->getWorldTransform();
    body->lastVelocity = body->rigid->getLinearVelocity();
    body->lastAngularVelocity = body->rigid->getAngularVelocity();
    w.PlaceOwnObjects(*body);
  }
  // Zero substeps turns off Bullet's time accumulator: it takes one step of exactly dt.
  w.world.stepSimulation(dt, 0, dt);
  ++w.steps;
  // Must precede the contact pass, which measures lever arms from body positions that have to be
  // finite.
  w.GuardNonFinite();
  w.CollectContacts();
}

// The reference stays bound to one vector that each accepted step refills; copy events that must
// outlast it.
const std::vector<ContactEvent>& PhysicsWorld::ContactsBegun() const {
  return impl_->begun;
}

}  // namespace engine
