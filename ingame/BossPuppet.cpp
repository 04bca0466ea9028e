/*
 * Runs the balance loop of the boss's ragdoll. OnStart collects the parts and records the standing
 * hip height, which the height half of the fall rule is measured against. Each OnFixedStep tests
 * for a fall first, then skips a sleeping body, and otherwise passes through Measure,
 * BossBalance::Step, Drive and RestWhenStill in that order. LoseBalance sets _lost, which ends the
 * loop for good.
 */
#include "ingame/BossPuppet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

using engine::Vec3;

constexpr const char* Parts[] = {"hips",   "torso",  "thigh_L", "thigh_R", "shin_L",
                                 "shin_R", "foot_L", "foot_R",  "arm_L",   "arm_R"};
// Drives smaller than these are not applied (forces and spring changes wake the bodies): a
// torque in N·m, a change of the ankles' lean in degrees.
constexpr float MinTorque = 0.5f;
constexpr float AnkleWriteStep = 0.05f;

std::string PathOf(const engine::Transform& t) {
  std::string path = t.Owner().Name();
  for (const engine::Transform* p = t.Parent(); p; p = p->Parent())
    path = p->Owner().Name() + "/" + path;
  return path;
}

}  // namespace

float BossPuppet::TiltDegrees() const {
  if (!_hips) return 0;
  const Vec3 up = _hips->Rotation() * engine::Axis::Up;
  // The lower bound avoids a division by zero and the clamp keeps rounding from pushing the cosine
  // outside what acos accepts.
  const float cosine = std::clamp(up.y / std::max(glm::length(up), 1e-6f), -1.f, 1.f);
  return std::acos(cosine) * engine::RadToDeg;
}

float BossPuppet::HeightRatio() const {
  // A ratio of 1 means "not sunk", so a missing reference or standing height cannot trigger the
  // fall rule.
  if (!_hips || !_rig || _standingHeight <= 0) return 1;
  return (_hips->Position().y - _rig->Position().y) / _standingHeight;
}

engine::GameObject& BossPuppet::Root(const engine::Transform* stage) const {
  engine::Transform* at = &OwnerTransform();
  for (int up = 0; up < 2 && at->Parent() && at->Parent() != stage; ++up) at = at->Parent();
  return at->Owner();
}

void BossPuppet::OnStart() {
  FindParts();
  if (!_hips) {
    engine::Log::Warning("BossPuppet on " + PathOf(OwnerTransform()) +
                         (source.empty() ? "" : " (" + source + ")") +
                         ": no \"hips\" body beside it; the boss stands still and never falls");
    return;
  }
  // _rig is set whenever _hips is, because FindParts stores the rig before it looks for parts.
  _standingHeight = _hips->Position().y - _rig->Position().y;
}

void BossPuppet::FindParts() {
  engine::Transform* rig = OwnerTransform().Parent();
  if (!rig) return;
  _rig.Reset(rig);
  for (const char* name : Parts) {
    engine::Transform* part = rig->FindChild(name, false);
    auto* body = part ? part->Owner().GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) continue;
    _bodies.emplace_back(body);
    const std::string n = name;
    if (n == "hips") _hips.Reset(body);
    if (n.starts_with("foot")) _feet.emplace_back(body);
    // The spring is copied now, before any drive changes it; Drive and GoLimp both start from this
    // copy.
    if (auto* joint = part->Owner().GetComponent<engine::HingeJoint>())
      (n.starts_with("foot") ? _ankles : _joints).push_back({joint, joint->Spring()});
  }
}

BossStance BossPuppet::Measure() const {
  const Vec3 right = _rig->Right();
  const Vec3 forward = _rig->Forward();
  const Vec3 up = _hips->Rotation() * engine::Axis::Up;
  BossStance s;
  // Only the tilt in the facing plane counts here: hips pitched 10 degrees forward give about
  // 0.175 rad. TiltDegrees, in contrast, also sees a sideways tilt.
  s.lean = std::atan2(glm::dot(up, forward), up.y);
  s.leanRate = glm::dot(_hips->AngularVelocity(), right);

  Vec3 com{0}, momentum{0};
  float mass = 0;
  for (const auto& b : _bodies) {
    if (!b) continue;
    com += b->Position() * b->Mass();
    momentum += b->Velocity() * b->Mass();
    mass += b->Mass();
  }
  Vec3 feet{0};
  int feetCount = 0;
  for (const auto& f : _feet) {
    if (!f) continue;
    feet += f->Position();
    ++feetCount;
  }
  // Without mass or feet the drift stays 0, so the ankles keep their standing angle and only the
  // hip torque works.
  if (mass > 0 && feetCount > 0) {
    s.comAhead = glm::dot(com / mass - feet / static_cast<float>(feetCount), forward);
    s.comSpeed = glm::dot(momentum / mass, forward);
  }
  return s;
}

bool BossPuppet::IsAsleep() const {
  if (_bodies.empty()) return false;
  for (const auto& b : _bodies)
    if (b && !b->IsSleeping()) return false;
  return true;
}

void BossPuppet::OnFixedStep() {
  if (_lost || !_hips || !_rig) return;
  if (IsFallen(TiltDegrees(), HeightRatio())) {
    LoseBalance();
    return;
  }
  // A torque or a spring written would wake it.
  if (IsAsleep()) {
    _stillSteps = 0;
    return;
  }
  const BossStance stance = Measure();
  Drive(balance.Step(stance));
  // Comes after Drive, since a torque or spring written after Sleep would wake the parts again.
  RestWhenStill(stance);
}

void BossPuppet::RestWhenStill(const BossStance& s) {
  const bool still =
      std::abs(s.comSpeed) < restSpeed && std::abs(s.lean) * engine::RadToDeg < restLeanDegrees;
  _stillSteps = still ? _stillSteps + 1 : 0;
  // With a step of 0.02 s and restSeconds = 2 this takes about 100 still steps in a row; a single
  // moving step starts the count over.
  if (_stillSteps * engine::Time::FixedDeltaTime() < restSeconds) return;
  _stillSteps = 0;
  for (const auto& b : _bodies)
    if (b) b->Sleep();
}

void BossPuppet::Drive(const BossDrive& drive) {
  if (std::abs(drive.uprightTorque) >= MinTorque)
    _hips->AddTorque(_rig->Right() * drive.uprightTorque);
  // Compared with the last written lean, not the last computed one, so slow drift still gets
  // through: after writing 1.00, a lean of 1.03 is skipped and 1.06 is written.
  if (std::abs(drive.ankleLean - _ankleLean) < AnkleWriteStep) return;
  _ankleLean = drive.ankleLean;
  for (const Joint& a : _ankles) {
    if (!a.joint) continue;
    // Starting from the standing spring keeps leans from adding up: a standing angle of 5 with a
    // lean of 3 gives 8, however often it is written.
    engine::HingeSpring spring = a.standing;
    spring.targetAngle += _ankleLean;
    a.joint->SetSpring(spring);
  }
}

void BossPuppet::GoLimp() {
  for (std::vector<Joint>* group : {&_joints, &_ankles})
    for (const Joint& j : *group) {
      if (!j.joint) continue;
      // Built from the standing spring, so the ankles also lose the last lean Drive gave them.
      engine::HingeSpring spring = j.standing;
      spring.strength *= limpSpring;
      j.joint->SetSpring(spring);
    }
}

void BossPuppet::LoseBalance() {
  if (_lost) return;
  // Set before the event goes out, so a subscriber already reads HasLostBalance() as true and a
  // nested call cannot raise it twice.
  _lost = true;
  GoLimp();
  _loseBalance.OnNext();
}
