// PhysicsWorld: bodies and their colliders.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BodyChecks.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

namespace {

// Returns its argument so that callers can test and log in one condition. They put it last, so an
// unknown body returns early without a warning.
bool Refuse(bool bad, const char* what) {
  if (bad) LogLine(LogLevel::Warning) << "physics: non-finite " << what << " refused";
  return bad;
}

// Bullet multiplies forces and impulses by these per axis, so 0 locks an axis. The mirrored z
// needs no conversion, as 0 and 1 carry no sign.
btVector3 Factors(AxisLocks locks) {
  return {locks.x ? 0.f : 1.f, locks.y ? 0.f : 1.f, locks.z ? 0.f : 1.f};
}

// Per-second exponential decay rate to Bullet's per-second retained fraction complement.
float Damping(float perSecond) {
  // Bullet keeps (1 - damping)^dt of the velocity, which with this value equals exp(-perSecond *
  // dt). A rate of 1 gives 0.632, leaving 0.368 of the speed after one second; a rate of 0 gives
  // no damping.
  return 1.f - std::exp(-perSecond);
}

// Inertia of a body without colliders: a 0.5 m solid ball (kg·m² per kg).
constexpr float DefaultInertiaPerKg = 0.1f;

}  // namespace

// Static bodies have no rigid body, so their pose comes from the record; for moving bodies
// Bullet's transform is the current one.
btTransform PhysicsWorld::Impl::BodyTransform(const BodyRecord& body) const {
  return body.rigid ? body.rigid->getWorldTransform()
                    : bullet::ToTransform(body.position, body.rotation);
}

void PhysicsWorld::Impl::CreateRigid(BodyRecord& body) {
  // A new body has no colliders yet but Bullet needs a shape. RebuildShape returns to this one
  // whenever the last solid collider goes.
  body.empty = std::make_unique<btEmptyShape>();
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.empty.get());
  info.m_startWorldTransform = bullet::ToTransform(body.position, body.rotation);
  body.rigid = std::make_unique<btRigidBody>(info);
  body.rigid->setUserPointer(&body);
  // The user pointer is untyped. The role index tells a BodyRecord from the ColliderRecord that
  // AddCollider stores on its own objects.
  body.rigid->setUserIndex(RoleBody);
  body.rigid->setUserIndex2(static_cast<int>(body.settings.collisionGroup));
  // Without this flag, adding the body to the world would overwrite the gravity that
  // ApplyMotionSettings chose for it.
  int flags = body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY;
  if (!settings.gyroscopicForces) flags &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  body.rigid->setFlags(flags);
  body.rigid->setCollisionFlags(body.rigid->getCollisionFlags() |
                                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  body.lastGood = info.m_startWorldTransform;
  ApplyMass(body);
  ApplyMotionSettings(body);
}

// Sets mass and inertia from the settings and the current shape. It must run again whenever the
// mass, the kind, the inertia override or the set of solid colliders changes.
void PhysicsWorld::Impl::ApplyMass(BodyRecord& body) {
  btRigidBody& rigid = *body.rigid;
  int flags = rigid.getCollisionFlags();
  if (body.settings.kind == BodyKind::Kinematic) {
    rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setMassProps(0, btVector3(0, 0, 0));
    // Speed left over from dynamic motion must not survive the switch to kinematic.
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    rigid.updateInertiaTensor();
    return;
  }
  // setMassProps updates Bullet's static flag by itself but not the kinematic one, so that is
  // cleared by hand.
  rigid.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  const float mass = body.settings.mass;
  btVector3 inertia(0, 0, 0);
  // An explicit override wins. Without solid children the shape is the empty one, which cannot
  // compute an inertia, so the ball stands in: a 10 kg body gets 1 kg·m² about each axis. Triggers
  // do not count as children.
  if (body.settings.overrideInertia)
    inertia = bullet::ToMoments(body.settings.inertia);
  else if (body.children.empty())
    inertia = btVector3(1, 1, 1) * (DefaultInertiaPerKg * mass);
  else
    rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
  rigid.setMassProps(mass, inertia);
  // The world-space tensor depends on the inertia and the rotation, and setMassProps does not
  // refresh it.
  rigid.updateInertiaTensor();
}

// Reapplies all motion settings at once, so a setter only has to change its field and call this.
// Repeating it with unchanged settings does no harm.
void PhysicsWorld::Impl::ApplyMotionSettings(BodyRecord& body) {
  btRigidBody& rigid = *body.rigid;
  const BodySettings& s = body.settings;
  rigid.setDamping(Damping(s.drag), Damping(s.angularDrag));
  rigid.setLinearFactor(Factors(s.positionLocks));
  rigid.setAngularFactor(Factors(s.rotationLocks));
  // The factors act on forces and impulses, not on speed the body already has. Without these two
  // lines a body would keep drifting along an axis that was just locked.
  rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
  rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
  rigid.setGravity(s.useGravity ? bullet::ToPoint(settings.gravity) : btVector3(0, 0, 0));
  rigid.setSleepingThresholds(settings.sleepLinearSpeed, settings.sleepAngularSpeed);
  // Bullet's ordinary state change cannot leave DISABLE_DEACTIVATION, hence the forced calls. The
  // second branch tests for that state so that a sleeping body is not woken by a mere settings
  // change.
  if (s.kind == BodyKind::Kinematic || !s.canSleep)
    rigid.forceActivationState(DISABLE_DEACTIVATION);
  else if (rigid.getActivationState() == DISABLE_DEACTIVATION)
    rigid.forceActivationState(ACTIVE_TAG);
}

// Moves the colliders that have their own collision object: all of a static body's, and the
// triggers of a moving one. Solid colliders on a moving body are part of its shape and follow by
// themselves.
void PhysicsWorld::Impl::PlaceOwnObjects(BodyRecord& body) {
  const btTransform pose = BodyTransform(body);
  for (ColliderRecord* c : body.colliders) {
    if (!c->object) continue;
    c->object->setWorldTransform(pose * LocalPose(c->settings));
    // Only an object in the world has a broadphase entry to update.
    if (c->inWorld) world.updateSingleAabb(c->object.get());
  }
}

// Does nothing unless the collider has its own object, is enabled, is not yet in and its body is
// in the world, so callers may call it freely.
void PhysicsWorld::Impl::InsertCollider(ColliderRecord& c) {
  if (!c.object || !c.enabled || !c.body->inWorld || c.inWorld) return;
  using P = btBroadphaseProxy;
  const bool onStatic = c.body->settings.kind == BodyKind::Static;
  // Static colliders never pair with each other. Triggers never pair with triggers, and those on
  // static bodies also skip static colliders; a trigger on a moving body does meet static ones.
  int group = P::StaticFilter, mask = P::AllFilter ^ P::StaticFilter;
  if (c.settings.isTrigger) {
    group = P::SensorTrigger;
    mask = P::AllFilter ^ P::SensorTrigger ^ (onStatic ? P::StaticFilter : 0);
  }
  world.addCollisionObject(c.object.get(), group, mask);
  c.inWorld = true;
}

void PhysicsWorld::Impl::RemoveColliderObject(ColliderRecord& c) {
  if (!c.inWorld) return;
  world.removeCollisionObject(c.object.get());
  c.inWorld = false;
}

// Puts an enabled body in the world with its colliders and any hinge that can now work. A static
// body has no rigid body and takes part only through its colliders' objects.
void PhysicsWorld::Impl::InsertBody(BodyRecord& body) {
  if (!body.enabled || body.inWorld) return;
  using P = btBroadphaseProxy;
  if (body.rigid) {
    // Kinematic bodies are not stopped by static or other kinematic ones, so those pairs are left
    // out.
    if (body.settings.kind == BodyKind::Kinematic)
      world.addRigidBody(body.rigid.get(), P::KinematicFilter,
                         P::AllFilter ^ (P::StaticFilter | P::KinematicFilter));
    else
      world.addRigidBody(body.rigid.get(), P::DefaultFilter, P::AllFilter);
  }
  // InsertCollider and RefreshHinge both read this flag, so it is set before they run. The poses
  // come next, so that each object enters the broadphase at its right place.
  body.inWorld = true;
  PlaceOwnObjects(body);
  for (ColliderRecord* c : body.colliders) InsertCollider(*c);
  for (auto& [id, hinge] : hinges) RefreshHinge(*hinge);
}

void PhysicsWorld::Impl::RemoveBody(BodyRecord& body) {
  if (!body.inWorld) return;
  // Cleared first so that RefreshHinge sees the body as gone and takes its hinges out before the
  // rigid body leaves.
  body.inWorld = false;
  for (auto& [id, hinge] : hinges) RefreshHinge(*hinge);
  for (ColliderRecord* c : body.colliders) RemoveColliderObject(*c);
  if (body.rigid) world.removeRigidBody(body.rigid.get());
}

// Gives a moving body one shape made of its enabled solid colliders, then recomputes its inertia.
// The body must have a rigid body; static ones never come here.
void PhysicsWorld::Impl::RebuildShape(BodyRecord& body) {
  std::vector<ColliderRecord*> solids;
  for (ColliderRecord* c : body.colliders)
    if (c->enabled && !c->settings.isTrigger) solids.push_back(c);
  const bool wasIn = body.inWorld;
  // The body is taken out alone, without RemoveBody, so its hinges and trigger objects stay in the
  // world during the swap.
  if (wasIn) world.removeRigidBody(body.rigid.get());
  std::unique_ptr<btCompoundShape> compound;
  if (solids.empty()) {
    body.rigid->setCollisionShape(body.empty.get());
  } else if (solids.size() == 1 && IsIdentity(solids.front()->settings)) {
    body.rigid->setCollisionShape(solids.front()->shape.get());
  } else {
    // A compound is needed for several shapes or for one that is offset or turned. A single
    // collider at the body's origin skips that cost.
    compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
    for (ColliderRecord* c : solids)
      compound->addChildShape(LocalPose(c->settings), c->shape.get());
    body.rigid->setCollisionShape(compound.get());
  }
  // The old compound is freed here, after the rigid body has been given another shape, so it never
  // points at a dead one.
  body.compound = std::move(compound);
  body.children = std::move(solids);
  // ApplyMass looks at the children to choose the inertia, so the new list has to be in place.
  ApplyMass(body);
  if (wasIn) {
    // InsertBody returns at once for a body marked as in the world, so the flag is cleared to get
    // it added again. Colliders and hinges that stayed in are skipped there.
    body.inWorld = false;
    InsertBody(body);
  }
}

BodyId PhysicsWorld::CreateBody(const BodySettings& settings) {
  Impl& w = *impl_;
  auto body = std::make_unique<BodyRecord>();
  body->id = static_cast<BodyId>(w.nextId++);
  body->settings = CheckedBodySettings(settings);
  const BodySettings& s = body->settings;
  body->position = s.position;
  body->rotation = s.rotation;
  // A static body gets no rigid body; the rest of this code uses a null rigid to recognise one.
  if (s.kind != BodyKind::Static) w.CreateRigid(*body);
  BodyRecord& ref = *body;
  w.bodies.emplace(body->id, std::move(body));
  w.InsertBody(ref);
  return ref.id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
  Impl& w = *impl_;
  BodyRecord* body = w.Body(id);
  if (!body) return;
  // Hinges refer to the rigid body, so they go first. The colliders are erased while the body's
  // list still exists, and the body record goes last.
  w.RemoveHingesOf(id);
  w.RemoveBody(*body);
  for (ColliderRecord* c : body->colliders) w.colliders.erase(c->id);
  w.bodies.erase(id);
}

bool PhysicsWorld::IsAlive(BodyId id) const {
  return impl_->Body(id) != nullptr;
}

void PhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
  BodyRecord* body = impl_->Body(id);
  if (!body || body->enabled == enabled) return;
  body->enabled = enabled;
  if (enabled)
    impl_->InsertBody(*body);
  else
    impl_->RemoveBody(*body);
}

BodyKind PhysicsWorld::Kind(BodyId id) const {
  BodyRecord* body = impl_->Body(id);
  return body ? body->settings.kind : BodyKind::Static;
}

// An unknown id gives default settings. SetPose does not update the pose held in here; read the
// current one through Position and Rotation.
BodySettings PhysicsWorld::Settings(BodyId id) const {
  BodyRecord* body = impl_->Body(id);
  return body ? body->settings : BodySettings{};
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid) return;
  const BodyKind kind = kinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
  if (body->settings.kind == kind) return;
  const bool wasIn = body->inWorld;
  // The collision filters are chosen when a body is inserted, so a change of kind needs a removal
  // and a new insertion. This also takes the hinges out and puts them back. A body that was
  // disabled stays out.
  impl_->RemoveBody(*body);
  body->settings.kind = kind;
  impl_->ApplyMass(*body);
  impl_->ApplyMotionSettings(*body);
  if (wasIn) impl_->InsertBody(*body);
  body->rigid->activate(true);
}

Vec3 PhysicsWorld::Position(BodyId id) const {
  BodyRecord* body = impl_->Body(id);
  if (!body) return Vec3{0};
  return body->rigid ? bullet::FromPoint(body->rigid->getWorldTransform().getOrigin())
                     : body->position;
}

Quat PhysicsWorld::Rotation(BodyId id) const {
  BodyRecord* body = impl_->Body(id);
  if (!body) return Quat{1, 0, 0, 0};
  return body->rigid ? bullet::FromRotation(body->rigid->getWorldTransform().getRotation())
                     : body->rotation;
}

void PhysicsWorld::SetPose(BodyId id, Vec3 position, Quat rotation) {
  BodyRecord* body = impl_->Body(id);
  if (!body || Refuse(!Finite(position) || !Finite(rotation), "pose")) return;
  rotation = glm::normalize(rotation);
  body->position = position;
  body->rotation = rotation;
  if (btRigidBody* rigid = body->rigid.get()) {
    const btTransform pose = bullet::ToTransform(position, rotation);
    rigid->setCenterOfMassTransform(pose);
    // For a kinematic body the call above keeps the old pose as the interpolation pose, from which
    // Bullet derives its velocity. Setting both to the new pose makes this a teleport and not a
    // very fast move.
    rigid->setInterpolationWorldTransform(pose);
    body->lastGood = pose;
    rigid->activate(true);
    if (body->inWorld) impl_->world.updateSingleAabb(rigid);
  }
  // Outside the branch because static bodies, which have no rigid body, must move their colliders
  // too.
  impl_->PlaceOwnObjects(*body);
}

void PhysicsWorld::MoveKinematic(BodyId id, Vec3 position, Quat rotation) {
  btRigidBody* rigid = impl_->Rigid(id);
  if (!rigid || Refuse(!Finite(position) || !Finite(rotation), "kinematic target")) return;
  if (!rigid->isKinematicObject()) {
    SetPose(id, position, rotation);
    return;
  }
  // Only the world transform changes, so in the next step Bullet derives a velocity from the
  // distance moved and the body can push and carry others. A body that is not kinematic is
  // teleported above instead.
  rigid->setWorldTransform(bullet::ToTransform(position, glm::normalize(rotation)));
}

Vec3 PhysicsWorld::Velocity(BodyId id) const {
  btRigidBody* rigid = impl_->Rigid(id);
  return rigid ? bullet::FromPoint(rigid->getLinearVelocity()) : Vec3{0};
}

void PhysicsWorld::SetVelocity(BodyId id, Vec3 v) {
  btRigidBody* rigid = impl_->Rigid(id);
  if (!rigid || rigid->isKinematicObject() || Refuse(!Finite(v), "velocity")) return;
  rigid->setLinearVelocity(bullet::ToPoint(v) * rigid->getLinearFactor());
  rigid->activate(true);
}

// Angular values are converted as axial vectors. Mirroring z flips the z of a point but the x and
// y of an axial vector, so the two conversions must not be swapped.
Vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
  btRigidBody* rigid = impl_->Rigid(id);
  return rigid ? bullet::FromAxial(rigid->getAngularVelocity()) : Vec3{0};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vec3 w) {
  BodyRecord* body = impl_->Body(id);
  btRigidBody* rigid = body ? body->rigid.get() : nullptr;
  if (!rigid || rigid->isKinematicObject() || Refuse(!Finite(w), "angular velocity")) return;
  // Locked axes are zeroed before the length is taken, so they do not use up the speed limit.
  btVector3 axial = bullet::ToAxial(w) * rigid->getAngularFactor();
  const float speed = axial.length();
  const float max = body->settings.maxAngularSpeed;
  // Scaling keeps the axis of rotation: with a limit of 7, a speed of 10 is multiplied by 0.7. The
  // test also rules out division by zero.
  if (speed > max) axial *= max / speed;
  rigid->setAngularVelocity(axial);
  rigid->activate(true);
}

void PhysicsWorld::AddForce(BodyId id, Vec3 force) {
  btRigidBody* rigid = impl_->Rigid(id);
  if (!rigid || Refuse(!Finite(force), "force")) return;
  // A force is summed and acts during the step, while the impulses below change the velocity at
  // once.
  rigid->applyCentralForce(bullet::ToPoint(force));
  rigid->activate();
}

void PhysicsWorld::AddImpulse(BodyId id, Vec3 impulse) {
  btRigidBody* rigid = impl_->Rigid(id);
  if (!rigid || Refuse(!Finite(impulse), "impulse")) return;
  rigid->applyCentralImpulse(bullet::ToPoint(impulse));
  rigid->activate();
}

void PhysicsWorld::AddImpulseAtPoint(BodyId id, Vec3 impulse, Vec3 worldPoint) {
  btRigidBody* rigid = impl_->Rigid(id);
  if (!rigid || Refuse(!Finite(impulse) || !Finite(worldPoint), "impulse")) return;
  // Bullet expects the point as an offset from the centre of mass, in world axes.
  rigid->applyImpulse(bullet::ToPoint(impulse),
                      bullet::ToPoint(worldPoint) - rigid->getCenterOfMassPosition());
  rigid->activate();
}

void PhysicsWorld::AddTorque(BodyId id, Vec3 torque) {
  btRigidBody* rigid = impl_->Rigid(id);
  if (!rigid || Refuse(!Finite(torque), "torque")) return;
  rigid->applyTorque(bullet::ToAxial(torque));
  rigid->activate();
}

// Kinematic bodies report 0, though their settings keep the mass for a later return to dynamic.
float PhysicsWorld::Mass(BodyId id) const {
  BodyRecord* body = impl_->Body(id);
  return body && body->settings.kind == BodyKind::Dynamic ? body->settings.mass : 0.f;
}

void PhysicsWorld::SetMass(BodyId id, float kilograms) {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid || !MassIsUsable(kilograms)) return;
  body->settings.mass = kilograms;
  // The inertia scales with the mass, so both are set again. For a kinematic body the new mass is
  // only stored.
  impl_->ApplyMass(*body);
}

void PhysicsWorld::SetDrag(BodyId id, float perSecond) {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid) return;
  body->settings.drag = CheckedRate(perSecond, "drag");
  impl_->ApplyMotionSettings(*body);
}

void PhysicsWorld::SetAngularDrag(BodyId id, float perSecond) {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid) return;
  body->settings.angularDrag = CheckedRate(perSecond, "angular drag");
  impl_->ApplyMotionSettings(*body);
}

void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid) return;
  body->settings.useGravity = use;
  impl_->ApplyMotionSettings(*body);
  // A sleeping body would otherwise hang in the air after gravity is turned on.
  body->rigid->activate();
}

void PhysicsWorld::SetPositionLocks(BodyId id, AxisLocks locks) {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid) return;
  body->settings.positionLocks = locks;
  impl_->ApplyMotionSettings(*body);
  body->rigid->activate();
}

void PhysicsWorld::SetRotationLocks(BodyId id, AxisLocks locks) {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid) return;
  body->settings.rotationLocks = locks;
  impl_->ApplyMotionSettings(*body);
  body->rigid->activate();
}

float PhysicsWorld::MaxAngularSpeed(BodyId id) const {
  BodyRecord* body = impl_->Body(id);
  return body ? body->settings.maxAngularSpeed : 0.f;
}

void PhysicsWorld::SetMaxAngularSpeed(BodyId id, float radiansPerSecond) {
  BodyRecord* body = impl_->Body(id);
  // Only stored here; the current spin is not changed by this call.
  if (body) body->settings.maxAngularSpeed = CheckedRate(radiansPerSecond, "max angular speed");
}

void PhysicsWorld::SetInertia(BodyId id, bool useMoments, Vec3 moments) {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid) return;
  // The moments are checked only when they will be used. Turning the override off keeps the stored
  // ones and goes back to the inertia of the shape.
  if (useMoments && !InertiaIsUsable(moments)) return;
  body->settings.overrideInertia = useMoments;
  if (useMoments) body->settings.inertia = moments;
  impl_->ApplyMass(*body);
}

Vec3 PhysicsWorld::Inertia(BodyId id) const {
  btRigidBody* rigid = impl_->Rigid(id);
  if (!rigid || rigid->isKinematicObject()) return Vec3{0};
  const btVector3 i = rigid->getLocalInertia();
  return {i.x(), i.y(), i.z()};
}

void PhysicsWorld::SetCanSleep(BodyId id, bool canSleep) {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid) return;
  body->settings.canSleep = canSleep;
  impl_->ApplyMotionSettings(*body);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  btRigidBody* rigid = impl_->Rigid(id);
  return rigid && rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::Sleep(BodyId id) {
  btRigidBody* rigid = impl_->Rigid(id);
  if (!rigid || rigid->isKinematicObject()) return;
  rigid->setLinearVelocity(btVector3(0, 0, 0));
  rigid->setAngularVelocity(btVector3(0, 0, 0));
  // Forced, so it works even on a body that may not fall asleep by itself. The velocities are
  // cleared first so that they do not return when it wakes.
  rigid->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid) return;
  body->rigid->forceActivationState(ACTIVE_TAG);
  body->rigid->setDeactivationTime(0);
  // Restores the no-sleep state for bodies that need it, which the forced ACTIVE_TAG has just
  // replaced. The timer was reset so that the others do not doze off again at once.
  impl_->ApplyMotionSettings(*body);
}

// Returns false and leaves both outputs untouched unless the body is dynamic and awake, so callers
// can skip bodies whose pose the simulation is not changing.
bool PhysicsWorld::AwakePose(BodyId id, Vec3& position, Quat& rotation) const {
  BodyRecord* body = impl_->Body(id);
  if (!body || !body->rigid || body->settings.kind != BodyKind::Dynamic ||
      body->rigid->getActivationState() == ISLAND_SLEEPING)
    return false;
  const btTransform& pose = body->rigid->getWorldTransform();
  position = bullet::FromPoint(pose.getOrigin());
  rotation = bullet::FromRotation(pose.getRotation());
  return true;
}

bool PhysicsWorld::IsTouching(BodyId id) const {
  BodyRecord* body = impl_->Body(id);
  // True only if the last recorded touch carries the current step count. The zero test keeps a
  // body that has no recorded touch from matching a count of 0.
  return body && body->touchedAt != 0 && body->touchedAt == impl_->steps;
}

ColliderId PhysicsWorld::AddCollider(BodyId bodyId, const ColliderSettings& settings) {
  Impl& w = *impl_;
  BodyRecord* body = w.Body(bodyId);
  if (!body) {
    Log::Warning("physics: collider for an unknown body ignored");
    return ColliderId::None;
  }
  auto collider = std::make_unique<ColliderRecord>();
  ColliderRecord& c = *collider;
  c.id = static_cast<ColliderId>(w.nextId++);
  c.body = body;
  c.settings = settings;
  if (Refuse(!Finite(c.settings.center), "collider centre")) c.settings.center = Vec3{0};
  if (Refuse(!Finite(c.settings.rotation), "collider rotation"))
    c.settings.rotation = Quat{1, 0, 0, 0};
  c.material = {CheckedRate(settings.friction, "friction"),
                std::clamp(CheckedRate(settings.bounciness, "bounciness"), 0.f, 1.f)};
  const bool moving = body->rigid != nullptr;
  BuildShape(c, moving);
  // Static colliders and all triggers get an object of their own. A solid collider on a moving
  // body has none and is merged into the rigid body's shape below.
  if (!moving || settings.isTrigger) {
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserPointer(&c);
    c.object->setUserIndex(RoleCollider);
    c.object->setUserIndex2(static_cast<int>(body->settings.collisionGroup));
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (settings.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // A trigger usually overlaps the body it sits on and must not report it.
    if (moving) c.object->setIgnoreCollisionCheck(body->rigid.get(), true);
  }
  // Both paths below walk this list, so the collider joins it first. Moving the pointer into the
  // map does not move the record, so the stored addresses stay valid.
  body->colliders.push_back(&c);
  w.colliders.emplace(c.id, std::move(collider));
  if (c.object) {
    w.PlaceOwnObjects(*body);
    w.InsertCollider(c);
  } else {
    w.RebuildShape(*body);
  }
  return c.id;
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
  Impl& w = *impl_;
  ColliderRecord* c = w.Collider(id);
  if (!c) return;
  BodyRecord& body = *c->body;
  w.RemoveColliderObject(*c);
  std::erase(body.colliders, c);
  // The rebuild drops the rigid body's use of this shape before the record, which owns it, is
  // erased.
  if (!c->object) w.RebuildShape(body);
  w.colliders.erase(id);
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
  Impl& w = *impl_;
  ColliderRecord* c = w.Collider(id);
  if (!c || c->enabled == enabled) return;
  c->enabled = enabled;
  if (c->object) {
    if (enabled)
      w.InsertCollider(*c);
    else
      w.RemoveColliderObject(*c);
  } else {
    w.RebuildShape(*c->body);
  }
}

void PhysicsWorld::SetColliderMaterial(ColliderId id, float friction, float bounciness) {
  ColliderRecord* c = impl_->Collider(id);
  if (!c) return;
  c->settings.friction = CheckedRate(friction, "friction");
  c->settings.bounciness = std::clamp(CheckedRate(bounciness, "bounciness"), 0.f, 1.f);
  // The shape points at this material, so writing it in place is enough.
  c->material = {c->settings.friction, c->settings.bounciness};
}

BodyId PhysicsWorld::ColliderBody(ColliderId id) const {
  ColliderRecord* c = impl_->Collider(id);
  return c ? c->body->id : BodyId::None;
}

bool PhysicsWorld::IsTrigger(ColliderId id) const {
  ColliderRecord* c = impl_->Collider(id);
  return c && c->settings.isTrigger;
}

Aabb PhysicsWorld::ColliderBounds(ColliderId id) const {
  ColliderRecord* c = impl_->Collider(id);
  if (!c) return {};
  // Computed from the pose and not read from the broadphase, so it also works for disabled
  // colliders and bodies.
  const btTransform pose = impl_->BodyTransform(*c->body) * LocalPose(c->settings);
  btVector3 lo, hi;
  c->shape->getAabb(pose, lo, hi);
  // Mirroring z swaps which corner is the low one along it.
  return {{lo.x(), lo.y(), -hi.z()}, {hi.x(), hi.y(), -lo.z()}};
}

}  // namespace engine
