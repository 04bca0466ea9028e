// The rig half of PlayerViewModel: start of a run, the easing step and the poses.
#include "player/PlayerViewModel.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

using engine::HingeSpring;
using engine::Vec3;

// Member pointers tie each joint to its spring record, goal and rate, so one loop can serve all
// nine. Driven(index) exposes this row order, so moving a row changes its answers.
const PlayerViewModel::JointSlot PlayerViewModel::Slots[DrivenJointCount] = {
    {&PlayerViewModel::hip, &PlayerViewModel::JS_hip, &PlayerViewModel::ht,
     &PlayerViewModel::hipRate},
    {&PlayerViewModel::upLeg_R, &PlayerViewModel::JS_ulr, &PlayerViewModel::ulr,
     &PlayerViewModel::ulr_T},
    {&PlayerViewModel::downLeg_R, &PlayerViewModel::JS_dlr, &PlayerViewModel::dlr,
     &PlayerViewModel::dlr_T},
    {&PlayerViewModel::foot_R, &PlayerViewModel::JS_fr, &PlayerViewModel::fr,
     &PlayerViewModel::fr_T},
    {&PlayerViewModel::shoulder_R, &PlayerViewModel::JS_sr, &PlayerViewModel::sr,
     &PlayerViewModel::sr_T},
    {&PlayerViewModel::upLeg_L, &PlayerViewModel::JS_ull, &PlayerViewModel::ull,
     &PlayerViewModel::ull_T},
    {&PlayerViewModel::downLeg_L, &PlayerViewModel::JS_dll, &PlayerViewModel::dll,
     &PlayerViewModel::dll_T},
    {&PlayerViewModel::foot_L, &PlayerViewModel::JS_fl, &PlayerViewModel::fl,
     &PlayerViewModel::fl_T},
    {&PlayerViewModel::shoulder_L, &PlayerViewModel::JS_sl, &PlayerViewModel::sl,
     &PlayerViewModel::sl_T},
};

// Call this before Init, which reads both references once to show or hide them and skips one that
// is unset.
void PlayerViewModel::SetAccessories(engine::GameObject* phone, engine::GameObject* tie) {
  _phone = phone;
  _tie = tie;
}

void PlayerViewModel::Init(std::shared_ptr<PlayerModel> prop) {
  assert(prop && "a player needs its model");
  VM<PlayerModel>::Init(std::move(prop));
  _prop->SetReady(true);
  _prop->SetStop(false);
  if (_phone) _phone->SetActive(_prop->IsPhone());
  if (_tie) _tie->SetActive(_prop->IsTie());
  if (engine::GameObject::FindByName("HandDest")) tutorial = true;
  jumpForce = 1250;
  flipScript = Owner().GetComponent<Flips>();
  footForward = OwnerTransform().Forward();
  // These flags are static and outlive the object; without the reset a new run would start with
  // the previous run's outcome.
  land = false;
  clear = false;
  freeplay = false;
  parts_.clear();
  feetMask_ = 0;
  for (engine::Rigidbody* body : Owner().GetComponentsInChildren<engine::Rigidbody>(true)) {
    // The bit is taken before the push, so it equals the index the part is about to get: the third
    // body found sets 1u << 2 = 4.
    if (body == foot_rb_R.Get() || body == foot_rb_L.Get()) feetMask_ |= 1u << parts_.size();
    parts_.emplace_back(body);
  }
  assert(parts_.size() <= 32 && "a rig of at most 32 bodies");
  headCollider_ = head ? head->Owner().GetComponentInParent<engine::Collider>() : nullptr;
  touchingParts_ = 0;
  flight_ = FlightRecord{};
  landedSteps_ = 0;
  restedSteps_ = 0;
  One();
  CallLater([this] { NowYouCanJump(); }, 1.f);
}

// The clamp keeps a high rate or a long step from overshooting the goal. Rate 10, a 0.02 s step
// and iphoneTime 0.75 give 0.18, so a joint closes 18% of its remaining angle in that step.
float PlayerViewModel::EasingFactor(float rate, float stepSeconds, float iphoneTime) {
  return std::clamp(rate * stepSeconds * iphoneTime * 1.2f, 0.f, 1.f);
}

// The records ease on even while the rig sleeps, so the first SetSprings after it wakes hands over
// current targets.
void PlayerViewModel::MoveJoints() {
  const float step = engine::Time::FixedDeltaTime();
  for (const JointSlot& slot : Slots) {
    HingeSpring& record = this->*slot.record;
    const float factor = EasingFactor(this->*slot.rate, step, iphoneTime);
    record.targetAngle += (this->*slot.goal - record.targetAngle) * factor;
  }
  // A sleeping rig is left alone: a spring rewritten would wake it.
  if (!RigIsAsleep()) SetSprings();
}

// A rig without bodies counts as awake, so its springs are still written. Parts whose reference is
// gone are skipped, and a single awake body decides for false.
bool PlayerViewModel::RigIsAsleep() const {
  if (parts_.empty()) return false;
  for (const engine::Ref<engine::Rigidbody>& part : parts_)
    if (const engine::Rigidbody* body = part.Get(); body && !body->IsSleeping()) return false;
  return true;
}

void PlayerViewModel::RestAfterTheRun() {
  const float speed = hips_rb ? glm::length(hips_rb->Velocity()) : 0.f;
  // Only consecutive slow steps count, as one faster step starts again from 0. With a 0.02 s step
  // the 2 s are reached after about 100 steps.
  restedSteps_ = speed < stopThreshold ? restedSteps_ + 1 : 0;
  const float step = engine::Time::FixedDeltaTime();
  if (restedSteps_ * step < SleepAfterRestSeconds || RigIsAsleep()) return;
  for (const engine::Ref<engine::Rigidbody>& part : parts_)
    if (engine::Rigidbody* body = part.Get()) body->Sleep();
}

// Writes the whole spring, not just the angle, so a strength changed by a pose reaches its joint
// here, at the next easing step of an awake rig.
void PlayerViewModel::SetSprings() {
  for (const JointSlot& slot : Slots) {
    const HingeSpring& record = this->*slot.record;
    if (engine::HingeJoint* joint = (this->*slot.joint).Get())
      joint->SetSpring({record.strength, record.damper, record.targetAngle});
  }
}

PlayerViewModel::DrivenJoint PlayerViewModel::Driven(int index) const {
  assert(index >= 0 && index < DrivenJointCount && "a driven joint index is 0..8");
  const JointSlot& slot = Slots[index];
  return {(this->*slot.joint).Get(), this->*slot.record, this->*slot.goal, this->*slot.rate};
}

// Sets both sides alike and leaves the waist goal ht as it was; a pose that bends the torso sets
// ht itself.
void PlayerViewModel::SetLegGoals(float thighs, float knees, float ankles, float shoulders) {
  ulr = ull = thighs;
  dlr = dll = knees;
  fr = fl = ankles;
  sr = sl = shoulders;
}

void PlayerViewModel::SetFootMasses(float kilograms) {
  if (foot_rb_R) foot_rb_R->SetMass(kilograms);
  if (foot_rb_L) foot_rb_L->SetMass(kilograms);
}

void PlayerViewModel::One() {
  ulr = ull = -2;
  // Takes over the strengths the joints were built with. This has to come before the first
  // MoveJoints, because SetSprings would otherwise overwrite them with whatever the records held.
  for (const JointSlot& slot : Slots)
    if (engine::HingeJoint* joint = (this->*slot.joint).Get())
      (this->*slot.record).strength = joint->Spring().strength;
  SetFootMasses(10);
}

void PlayerViewModel::Two() {
  const Flips* style = flipScript;
  SetLegGoals(style ? style->Flip(0) : 0, style ? style->Flip(1) : 0, style ? style->Flip(2) : 0,
              style ? style->Flip(3) : 0);
}

// Thigh and shoulder goals stay those of the previous pose. The knees get twice the rate of the
// thighs and ankles, so they straighten ahead of them.
void PlayerViewModel::Three() {
  dlr = dll = 0;
  fr = fl = -45;
  ulr_T = ull_T = 10;
  dlr_T = dll_T = 20;
  fr_T = fl_T = 10;
}

void PlayerViewModel::Tuck() {
  spinning = true;
  tucked_ = true;
  spinSpeed = 500;
  Five();
}

// Only goals change here, as in Five; the limbs follow over the next steps at the rates in force.
void PlayerViewModel::Four() {
  ht = -20;
  SetLegGoals(10, -20, 10, 120);
}

void PlayerViewModel::Five() {
  ht = -45;
  SetLegGoals(100, -130, -20, 45);
}

void PlayerViewModel::Six() {
  ht = -10;
  fr = fl = 10;
  sr = sl = 0;
  if (hips_rb) hips_rb->SetVelocity(Vec3{0});
  JS_fr.strength = JS_fl.strength = 200;
  // One gave the feet 10 kg, so they now weigh a hundred times as much and anchor the body. Their
  // velocity is zeroed below so that the added mass carries no momentum along.
  SetFootMasses(1000);
  for (engine::Rigidbody* foot : {foot_rb_R.Get(), foot_rb_L.Get()})
    if (foot) {
      foot->SetVelocity(Vec3{0});
      foot->SetDrag(5);
    }
  if (hips_rb) hips_rb->SetDrag(20);
  sr_T = sl_T = 3;
}

// Lets every joint go weak, the waist included, while goals and easing carry on. Once SetSprings
// has passed the 5 on, the built strengths are gone from the joints too, and One would read back
// 5.
void PlayerViewModel::Seven() {
  for (const JointSlot& slot : Slots) (this->*slot.record).strength = 5;
}

void PlayerViewModel::Squat() {
  squatting = true;
  if (hips_rb) {
    // Facing along world z (either way) frees z, any other facing frees x; a stored rotation
    // is exact to about a thousandth of a degree, so that is the tolerance of "exactly".
    const Vec3 forward = OwnerTransform().Forward();
    // Rounding can push the dot product just past 1, where acos gives NaN; both comparisons below
    // would then be false and x would be freed for a character facing along z.
    const float facing =
        std::acos(std::clamp(glm::dot(glm::normalize(forward), engine::Axis::Forward), -1.f, 1.f)) *
        engine::RadToDeg;
    // Starting from the present locks keeps the other axes as they were; only one is cleared.
    engine::AxisLocks locks = hips_rb->PositionLocks();
    if (facing < 1e-3f || facing > 180 - 1e-3f)
      locks.z = false;
    else
      locks.x = false;
    hips_rb->SetPositionLocks(locks);
  }
  Two();
  if (flipScript && flipScript->gainer && hips_rb) {
    // Multiplying by the step turns forces into impulses: at 0.02 s the hips get 8 N·s forward and
    // 6 N·s down, once per call.
    const float step = engine::Time::FixedDeltaTime();
    hips_rb->AddImpulse(OwnerTransform().Forward() * 400.f * step);
    hips_rb->AddImpulse(-engine::Axis::Up * 300.f * step);
  }
}
