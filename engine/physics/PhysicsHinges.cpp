// PhysicsWorld: hinge joints and their springs.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BodyChecks.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/HingeDrive.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/PlanarHinge.h"

namespace engine {

using namespace physics_detail;

namespace {

// Maps an angle in rad to (-pi, pi].
float Wrap(float radians) {
  // fmod keeps the sign of its input, so results at or below zero are raised by a full turn. 190
  // degrees becomes 370, then 10, then -170; -190 becomes -10, then 350, then 170.
  float r = std::fmod(radians + Pi, 2 * Pi);
  if (r <= 0) r += 2 * Pi;
  return r - Pi;
}

// The hinge frame in the body's frame: origin at the anchor, z along the axis. Bullet measures
// the hinge angle about that z; with the axis converted as an axial vector, the angle reads the
// same in the engine's terms.
btTransform HingeFrame(Vec3 anchor, Vec3 axis) {
  // The axis must not have zero length; CreateHinge replaces such an axis before it calls this.
  btVector3 z = bullet::ToAxial(glm::normalize(axis));
  btVector3 x, y;
  btPlaneSpace1(z, x, y);
  y = z.cross(x);
  // The constructor takes rows, so the three axes end up as columns. RawVelocity reads the hinge
  // axis back from column 2.
  btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  return btTransform(basis, bullet::ToPoint(anchor));
}

}  // namespace

// Adds or removes the constraint so that it is in the world exactly when its bodies are. A missing
// connected body counts as the world, but one that exists and is out of the world takes the hinge
// out too. Repeated calls change nothing.
void PhysicsWorld::Impl::RefreshHinge(HingeRecord& hinge) {
  BodyRecord* a = Body(hinge.settings.body);
  BodyRecord* b = Body(hinge.settings.connected);
  const bool wanted = a && a->inWorld && (!b || b->inWorld);
  if (wanted == hinge.inWorld) return;
  if (wanted)
    world.addConstraint(hinge.constraint.get(), !hinge.settings.enableCollision);
  else
    world.removeConstraint(hinge.constraint.get());
  hinge.inWorld = wanted;
}

void PhysicsWorld::Impl::RemoveHingesOf(BodyId body) {
  for (auto it = hinges.begin(); it != hinges.end();) {
    HingeRecord& hinge = *it->second;
    if (hinge.settings.body == body || hinge.settings.connected == body) {
      // The world holds a plain pointer to the constraint, so it must let go before the record is
      // destroyed.
      if (hinge.inWorld) world.removeConstraint(hinge.constraint.get());
      it = hinges.erase(it);
    } else {
      ++it;
    }
  }
}

float PhysicsWorld::Impl::RawAngle(HingeRecord& hinge) const {
  btHingeConstraint& c = *hinge.constraint;
  const float angle = c.getHingeAngle();
  if (!hinge.settings.useLimits) return angle;
  // Bullet reports angles within half a turn of zero, while limits may reach past that. The angle
  // is moved to the turn nearest the middle of the range: with limits 90 to 270 the middle is 180,
  // and a reading of -170 becomes 190.
  const float center = (hinge.settings.minAngle + hinge.settings.maxAngle) * 0.5f * DegToRad;
  return center + Wrap(angle - center);
}

float PhysicsWorld::Impl::RawVelocity(const HingeRecord& hinge) const {
  const btHingeConstraint& c = *hinge.constraint;
  const btRigidBody& a = c.getRigidBodyA();
  const btRigidBody& b = c.getRigidBodyB();
  const btVector3 axis = a.getWorldTransform().getBasis() * c.getAFrame().getBasis().getColumn(2);
  // Body A's spin relative to body B about the hinge axis in world space, the same sense in which
  // the motor's target velocity is given.
  return axis.dot(a.getAngularVelocity() - b.getAngularVelocity());
}

// Turns each spring into a motor command for a step of dt seconds. Changes to a spring take effect
// here, which is why SetHingeSpring only stores them.
void PhysicsWorld::Impl::DriveSprings(float dt) {
  for (auto& [id, hinge] : hinges) {
    if (!hinge->inWorld) continue;
    btHingeConstraint& c = *hinge->constraint;
    if (!hinge->settings.useSpring) {
      c.enableAngularMotor(false, 0, 0);
      continue;
    }
    float angle = RawAngle(*hinge);
    if (!hinge->settings.useLimits) {
      // Without limits the spring takes the short way round.
      const float target = hinge->settings.spring.targetAngle * DegToRad;
      // With a target of 170 degrees and an angle of -170, the difference of 340 wraps to -20, so
      // the angle is taken as 190 and the spring turns back 20 degrees instead of forward 340.
      angle = target - Wrap(target - angle);
    }
    const MotorCommand motor = SpringMotor(hinge->settings.spring, angle, RawVelocity(*hinge), dt);
    c.enableAngularMotor(true, motor.targetVelocity, motor.maxImpulse);
  }
}

HingeId PhysicsWorld::CreateHinge(const HingeSettings& settings) {
  Impl& w = *impl_;
  BodyRecord* a = w.Body(settings.body);
  if (!a || !a->rigid) {
    Log::Warning("physics: hinge needs a moving body; ignored");
    return HingeId::None;
  }
  // A body connected to itself is treated as jointed to the world.
  BodyRecord* b = settings.connected == settings.body ? nullptr : w.Body(settings.connected);
  Vec3 axis = settings.axis;
  if (!Finite(axis) || glm::length(axis) < 1e-6f) {
    Log::Warning("physics: hinge axis unusable; using the body's right axis");
    axis = Axis::Right;
  }
  Vec3 anchor = Finite(settings.anchor) ? settings.anchor : Vec3{0};
  auto hinge = std::make_unique<HingeRecord>();
  hinge->id = static_cast<HingeId>(w.nextId++);
  hinge->settings = settings;
  hinge->settings.axis = axis;
  hinge->settings.anchor = anchor;
  const btTransform frameA = HingeFrame(anchor, axis);
  const btTransform worldFrame = a->rigid->getWorldTransform() * frameA;
  if (b && b->rigid) {
    // The same world frame expressed in body B, so both frames coincide now and the current pose
    // reads as angle 0.
    const btTransform frameB = b->rigid->getWorldTransform().inverse() * worldFrame;
    if (settings.planar)
      hinge->constraint =
          std::make_unique<PlanarHinge>(*a->rigid, *b->rigid, frameA, frameB, false);
    else
      hinge->constraint =
          std::make_unique<btHingeConstraint>(*a->rigid, *b->rigid, frameA, frameB, false);
  } else {
    // Jointed to the world (a static body counts as the world at its current pose).
    hinge->settings.connected = b ? b->id : BodyId::None;
    if (settings.planar)
      hinge->constraint = std::make_unique<PlanarHinge>(*a->rigid, frameA, false);
    else
      hinge->constraint = std::make_unique<btHingeConstraint>(*a->rigid, frameA, false);
  }
  HingeRecord& ref = *hinge;
  w.hinges.emplace(ref.id, std::move(hinge));
  // Looks the hinge up by id, so the record must already be in the map. It runs before
  // RefreshHinge so that the limits are set when the constraint enters the world.
  SetHingeLimits(ref.id, settings.useLimits, settings.minAngle, settings.maxAngle);
  w.RefreshHinge(ref);
  return ref.id;
}

void PhysicsWorld::DestroyHinge(HingeId id) {
  Impl& w = *impl_;
  HingeRecord* hinge = w.Hinge(id);
  if (!hinge) return;
  if (hinge->inWorld) w.world.removeConstraint(hinge->constraint.get());
  w.hinges.erase(id);
}

void PhysicsWorld::SetHingeLimits(HingeId id, bool use, float minDegrees, float maxDegrees) {
  HingeRecord* hinge = impl_->Hinge(id);
  if (!hinge) return;
  if (use &&
      !(std::isfinite(minDegrees) && std::isfinite(maxDegrees) && minDegrees <= maxDegrees)) {
    LogLine(LogLevel::Warning) << "physics: hinge limits " << minDegrees << ".." << maxDegrees
                               << " refused; the hinge turns freely";
    use = false;
  }
  hinge->settings.useLimits = use;
  hinge->settings.minAngle = minDegrees;
  hinge->settings.maxAngle = maxDegrees;
  if (use)
    hinge->constraint->setLimit(minDegrees * DegToRad, maxDegrees * DegToRad);
  else
    hinge->constraint->setLimit(1, -1);  // low > high: no limit
  // The cast holds because CreateHinge makes a PlanarHinge exactly when this setting is true.
  if (hinge->settings.planar)
    static_cast<PlanarHinge&>(*hinge->constraint)
        .SetRange(use, minDegrees * DegToRad, maxDegrees * DegToRad);
  hinge->constraint->getRigidBodyA().activate();
}

void PhysicsWorld::SetHingeSpring(HingeId id, bool use, const HingeSpring& spring) {
  HingeRecord* hinge = impl_->Hinge(id);
  if (!hinge) return;
  if (!std::isfinite(spring.strength) || !std::isfinite(spring.damper) ||
      !std::isfinite(spring.targetAngle)) {
    Log::Warning("physics: non-finite hinge spring refused");
    return;
  }
  // A spring rewritten every step with the same values must not wake its bodies, or they could
  // never fall asleep.
  if (hinge->settings.useSpring == use && hinge->settings.spring == spring) return;
  hinge->settings.useSpring = use;
  hinge->settings.spring = spring;
  hinge->constraint->getRigidBodyA().activate();
  // For a hinge to the world this is Bullet's fixed body, which an unforced activate leaves alone.
  hinge->constraint->getRigidBodyB().activate();
}

HingeSpring PhysicsWorld::Spring(HingeId id) const {
  HingeRecord* hinge = impl_->Hinge(id);
  return hinge ? hinge->settings.spring : HingeSpring{};
}

float PhysicsWorld::HingeAngle(HingeId id) const {
  HingeRecord* hinge = impl_->Hinge(id);
  return hinge ? impl_->RawAngle(*hinge) * RadToDeg : 0.f;
}

float PhysicsWorld::HingeVelocity(HingeId id) const {
  HingeRecord* hinge = impl_->Hinge(id);
  return hinge ? impl_->RawVelocity(*hinge) * RadToDeg : 0.f;
}

}  // namespace engine
