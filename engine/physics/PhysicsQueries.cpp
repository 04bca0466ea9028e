// PhysicsWorld: ray casts and kinematic characters.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BodyChecks.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

namespace {

// Caps the sweeps in one MoveCharacter call. Motion still left after the fourth sweep is dropped,
// so a character wedged in a corner cannot keep the loop running.
constexpr int MaxSlides = 4;

// Collects hits with the collider they belong to (compound children included).
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  // The length must be the distance between from and to, because addSingleResult turns hit
  // fractions into metres with it.
  RayCollector(const PhysicsWorld::Impl& world, btVector3 from, btVector3 to, float length,
               bool all, bool triggers)
      : world_(world), from_(from), to_(to), length_(length), all_(all), triggers_(triggers) {}

  // Bullet clips the rest of the ray to the fraction returned here. Nearest mode returns the new
  // hit's fraction, so farther objects drop out; all mode leaves m_closestHitFraction at its
  // initial 1, so nothing is clipped. On a ray of length 20, a hit at fraction 0.25 gets distance
  // 5.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* c = world_.ColliderAt(r.m_collisionObject, child);
    // A skipped hit returns the current fraction unchanged, so a trigger in front of a wall does
    // not shorten the ray and hide the wall.
    if (!c || (!triggers_ && c->settings.isTrigger)) return m_closestHitFraction;
    btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RayHit hit;
    hit.collider = c->id;
    hit.body = c->body->id;
    hit.point = bullet::FromPoint(from_.lerp(to_, r.m_hitFraction));
    hit.normal = bullet::FromPoint(normal.normalized());
    hit.distance = r.m_hitFraction * length_;
    m_collisionObject = r.m_collisionObject;
    if (all_) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    hits.assign(1, hit);
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  std::vector<RayHit> hits;

 private:
  const PhysicsWorld::Impl& world_;
  btVector3 from_, to_;
  float length_;
  bool all_, triggers_;
};

// Nearest blocking surface along a character's sweep, ignoring surfaces it moves away from.
class SweepCollector : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCollector(btVector3 from, btVector3 to, btVector3 direction)
      : ClosestConvexResultCallback(from, to), direction_(direction) {
    // CharacterFilter is left out of the mask, so the sweep passes through character objects,
    // including the moving capsule itself.
    m_collisionFilterGroup = btBroadphaseProxy::CharacterFilter;
    m_collisionFilterMask = btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter |
                            btBroadphaseProxy::KinematicFilter;
  }

  // A surface blocks only when the motion goes against its normal. Walking along (1, 0, 0) over a
  // floor with normal (0, 1, 0) gives a dot product of 0, so the floor does not stop the walk. An
  // ignored surface never reaches the base class, which keeps its closest fraction and normal as
  // they were.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (normal.dot(direction_) >= 0) return 1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }

 private:
  btVector3 direction_;
};

std::vector<RayHit> Cast(const PhysicsWorld::Impl& w, Vec3 origin, Vec3 direction,
                         float maxDistance, bool all, bool triggers) {
  // The form !(maxDistance > 0) also refuses NaN. A near-zero direction is refused because it
  // cannot be normalized reliably.
  if (!Finite(origin) || !Finite(direction) || glm::length(direction) < 1e-9f ||
      !(maxDistance > 0)) {
    Log::Warning("physics: ray with an unusable origin, direction or length ignored");
    return {};
  }
  // Makes an infinite maxDistance usable, since the end point has to be finite. The collector
  // receives the capped length too, so its distances match the ray really cast.
  maxDistance = std::min(maxDistance, 1e6f);
  const btVector3 from = bullet::ToPoint(origin);
  const btVector3 to = bullet::ToPoint(origin + glm::normalize(direction) * maxDistance);
  RayCollector collector(w, from, to, maxDistance, all, triggers);
  w.world.rayTest(from, to, collector);
  // Bullet does not report hits in order of distance. In nearest mode the list holds at most one
  // hit.
  std::sort(collector.hits.begin(), collector.hits.end(),
            [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  // The vector is a member of a local object, so without the explicit move it would be copied.
  return std::move(collector.hits);
}

}  // namespace

// A miss leaves *hit untouched, and hit may be null when only the answer matters.
bool PhysicsWorld::RayCast(Vec3 origin, Vec3 direction, float maxDistance, RayHit* hit,
                           bool includeTriggers) const {
  std::vector<RayHit> hits = Cast(*impl_, origin, direction, maxDistance, false, includeTriggers);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RayHit> PhysicsWorld::RayCastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                             bool includeTriggers) const {
  return Cast(*impl_, origin, direction, maxDistance, true, includeTriggers);
}

// Unusable settings are replaced rather than reported as failure. The radius is repaired first
// because the height and skin width limits derive from it.
CharacterId PhysicsWorld::CreateCharacter(const CharacterSettings& settings) {
  Impl& w = *impl_;
  auto character = std::make_unique<CharacterRecord>();
  CharacterRecord& c = *character;
  c.id = static_cast<CharacterId>(w.nextId++);
  c.settings = settings;
  CharacterSettings& s = c.settings;
  if (!(s.radius > 0) || !std::isfinite(s.radius)) {
    LogLine(LogLevel::Warning) << "physics: character radius " << s.radius << " replaced by 0.5";
    s.radius = 0.5f;
  }
  if (!std::isfinite(s.height)) s.height = 2 * s.radius;
  s.height = std::max(s.height, 2 * s.radius);
  if (!Finite(s.position)) s.position = Vec3{0};
  s.skinWidth = std::clamp(std::isfinite(s.skinWidth) ? s.skinWidth : 0.01f, 0.001f, s.radius);
  // Bullet wants the length of the middle section without the round caps: radius 0.5 and height
  // 1.8 give 0.8. Raising the height to at least two radii above keeps this from going negative.
  c.shape = std::make_unique<btCapsuleShape>(s.radius, s.height - 2 * s.radius);
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  // The record lives on the heap, so this pointer stays valid when the unique_ptr moves into the
  // map below.
  c.object->setUserPointer(&c);
  c.object->setUserIndex(RoleCharacter);
  c.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  c.object->forceActivationState(DISABLE_DEACTIVATION);
  c.object->setWorldTransform(
      btTransform(btQuaternion::getIdentity(), bullet::ToPoint(s.position)));
  w.world.addCollisionObject(c.object.get(), btBroadphaseProxy::CharacterFilter,
                             btBroadphaseProxy::DefaultFilter);
  c.inWorld = true;
  w.characters.emplace(c.id, std::move(character));
  return c.id;
}

void PhysicsWorld::DestroyCharacter(CharacterId id) {
  CharacterRecord* c = impl_->Character(id);
  if (!c) return;
  // The Bullet world holds a raw pointer to the object, so it must let go before the erase frees
  // the record.
  if (c->inWorld) impl_->world.removeCollisionObject(c->object.get());
  impl_->characters.erase(id);
}

// Sweeps the capsule along the motion, stops short of the first blocking surface, then sweeps
// again with what is left, bent along that surface. Flags add up over the sweeps, so one move into
// a corner can report both below and sides.
CharacterFlags PhysicsWorld::MoveCharacter(CharacterId id, Vec3 motion) {
  Impl& w = *impl_;
  CharacterRecord* c = w.Character(id);
  CharacterFlags flags;
  if (!c || !c->enabled) return flags;
  if (!Finite(motion)) {
    Log::Warning("physics: non-finite character motion refused");
    return flags;
  }
  const float skin = c->settings.skinWidth;
  const float floorCos = std::cos(std::clamp(c->settings.slopeLimit, 0.f, 90.f) * DegToRad);
  btVector3 position = c->object->getWorldTransform().getOrigin();
  btVector3 remaining = bullet::ToPoint(motion);
  for (int i = 0; i < MaxSlides && remaining.length2() > 1e-12f; ++i) {
    const float length = remaining.length();
    const btVector3 direction = remaining / length;
    const btVector3 target = position + remaining;
    SweepCollector sweep(position, target, direction);
    w.world.convexSweepTest(c->shape.get(), btTransform(btQuaternion::getIdentity(), position),
                            btTransform(btQuaternion::getIdentity(), target), sweep);
    if (!sweep.hasHit()) {
      position = target;
      break;
    }
    const btVector3 normal = sweep.m_hitNormalWorld.normalized();
    // Stops one skin width before contact: length 1, fraction 0.5 and skin 0.01 give a travel of
    // 0.49. The lower bound of 0 prevents a backward step when the surface is already closer than
    // the skin.
    const float travel = std::max(0.f, length * sweep.m_closestHitFraction - skin);
    position += direction * travel;
    // With a slope limit of 45 degrees floorCos is about 0.71, so a normal with y 0.8 counts as
    // floor and one with y 0.5 as a side.
    if (normal.y() >= floorCos)
      flags.below = true;
    else if (normal.y() <= -floorCos)
      flags.above = true;
    else
      flags.sides = true;
    btVector3 left = direction * (length - travel);
    // Removes the part that points into the surface: (0.3, -0.4, 0) left over on a level floor
    // becomes (0.3, 0, 0). The next sweep then ignores that floor, as the motion no longer goes
    // against it.
    remaining = left - normal * left.dot(normal);
  }
  c->object->setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
  if (c->inWorld) w.world.updateSingleAabb(c->object.get());
  // Reflects this move alone. A purely level move ignores the floor beneath it and clears the
  // flag, so callers need some downward motion to stay grounded.
  c->grounded = flags.below;
  return flags;
}

bool PhysicsWorld::IsGrounded(CharacterId id) const {
  CharacterRecord* c = impl_->Character(id);
  return c && c->grounded;
}

Vec3 PhysicsWorld::CharacterPosition(CharacterId id) const {
  CharacterRecord* c = impl_->Character(id);
  return c ? bullet::FromPoint(c->object->getWorldTransform().getOrigin()) : Vec3{0};
}

// Teleports without a sweep, so nothing blocks the way. The grounded flag stays false until a
// later MoveCharacter finds floor.
void PhysicsWorld::SetCharacterPosition(CharacterId id, Vec3 position) {
  CharacterRecord* c = impl_->Character(id);
  if (!c || !Finite(position)) return;
  c->object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bullet::ToPoint(position)));
  if (c->inWorld) impl_->world.updateSingleAabb(c->object.get());
  c->grounded = false;
}

// A disabled character keeps its id, record and position but leaves the Bullet world. The early
// return prevents adding or removing the same object twice.
void PhysicsWorld::SetCharacterEnabled(CharacterId id, bool enabled) {
  CharacterRecord* c = impl_->Character(id);
  if (!c || c->enabled == enabled) return;
  c->enabled = enabled;
  // These filters must match those in CreateCharacter, or a character would collide differently
  // after being re-enabled.
  if (enabled)
    impl_->world.addCollisionObject(c->object.get(), btBroadphaseProxy::CharacterFilter,
                                    btBroadphaseProxy::DefaultFilter);
  else
    impl_->world.removeCollisionObject(c->object.get());
  c->inWorld = enabled;
}

}  // namespace engine
