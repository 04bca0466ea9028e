// The jump half of PlayerViewModel: the physics step, the jump routine, scoring, rest
// detection, the pose check and the crash.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "host/audio/BKMusic.h"
#include "player/PlayerViewModel.h"

using engine::Vec3;

namespace {

constexpr float ScorePerSecond = 100;  // airtime points per second of physics time
constexpr float StandingForce = 1000;  // N per second of step: 20 N at 0.02 s
constexpr const char* JumpSound = "Sounds/Quorbelin";
// The body counts as inverted while the head is within 45 degrees of straight below the feet.
constexpr float InvertedBelow = -0.70710678f;
// m: how far below the feet the take-off surface is looked for.
constexpr float SurfaceProbe = 2;

// Coincident points give the zero vector instead of a division by zero, so a caller reading y gets
// 0, neither upright nor inverted.
Vec3 Direction(Vec3 from, Vec3 to) {
  const Vec3 d = to - from;
  const float length = glm::length(d);
  return length > 0 ? d / length : Vec3{0};
}

}  // namespace

// One physics step. The flight is sampled before the queued input is applied, and a release sets
// shouldJump before it is tested, so the jump starts in the same step. Once the run has stopped,
// only the joints and the rest detection go on.
void PlayerViewModel::OnFixedStep() {
  if (!_prop || !_prop->IsReady().Value()) return;
  if (_prop->IsStop().Value()) {
    MoveJoints();
    RestAfterTheRun();
    return;
  }
  const char* broken = nullptr;
  if (RunIsOn() && !RigIsSane(&broken)) {
    engine::Log::Warning(std::string("PlayerViewModel: ") + broken + "; the run crashes");
    CrashLanded();
    if (_prop->IsStop().Value()) return;
  }
  if (flight_.HasBegun() && !flight_.FeetHaveLanded()) {
    const bool wasDown = flight_.HasTouchedDown();
    RecordFlight();
    // wasDown is taken before RecordFlight, so this holds on the one step of the first touchdown.
    // This step's queued release has not run yet and cannot clear spinning first.
    if (!wasDown && flight_.HasTouchedDown()) tuckedAtTouchdown_ = spinning;
    // Feet that come down from a flip opened up, the body near upright, plant (the Six pose):
    // the landing holds where it lands. A jump without a flip, a tuck held to the ground, or a
    // body too far over, does not.
    if (flight_.FeetHaveLanded() && flips >= 1 && !spinning && head &&
        Direction(FeetMidpoint(), head->Position()).y >
            std::cos(plantWithinDegrees * engine::DegToRad))
      Six();
  }
  if (handleMouseDown) {
    Press();
    handleMouseDown = false;
  }
  // Release comes after Press because it tests squatting and spinning, which a press queued in the
  // same frame may have just changed.
  if (handleMouseUp) {
    handleMouseUp = false;
    Release();
  }
  if (clear) _prop->SetClear(true);
  if (shouldJump) {
    if (!jumping) StartRoutine(Jump());
    shouldJump = false;
  }
  const float step = engine::Time::FixedDeltaTime();
  if (jumping) {
    // The spin is forced only until the landing: after it, a backward spin kept on the hips
    // would act as a torque that the body can only balance bent forward over its feet, and
    // would keep it rocking so it never rests.
    if (hips_rb && !HasLanded()) hips_rb->SetAngularVelocity(OwnerTransform().Right() * -spinSpeed);
    // At a step of 0.02 s this adds 2 points.
    if (!_prop->IsGround().Value() && RunIsOn()) _prop->AddScore(step * ScorePerSecond);
  } else if (hips_rb) {
    hips_rb->AddForce(engine::Axis::Up * step * StandingForce);
  }
  if (!_prop->IsFinish().Value()) {
    const float speed = hips_rb ? glm::length(hips_rb->Velocity()) : 0.f;
    // Slowness counts only after the jump, and one faster step resets the timer, so the stillness
    // must be unbroken. From countDownTimeThreshold on the countdown is shown as running, and at
    // stopTimeThreshold the run stops.
    if (jumping && speed < stopThreshold) {
      stopTimer += step;
      if (stopTimer >= stopTimeThreshold) {
        if (!_prop->IsStop().Value()) {
          _prop->SetStop(true);
          Finish();
        }
      } else {
        _prop->SetCountDown(stopTimer >= countDownTimeThreshold);
      }
    } else {
      _prop->SetStop(false);
      stopTimer = 0;
    }
    if (HasLanded()) ++landedSteps_;
    // The second way to end a run: a body that keeps rocking above stopThreshold still stops a set
    // time after landing. Counting whole steps avoids summing rounded floats; one second would be
    // 50 steps of 0.02 s.
    if (!_prop->IsStop().Value() && landedSteps_ >= std::lround(LandingSeconds / step)) {
      _prop->SetStop(true);
      Finish();
    }
  }
  if (land) {
    if (!canJump) return;
    HitGround();
    land = false;
  }
  MoveJoints();
  if (!freeplay) CheckForFlip();
}

// Runs across physics steps in timed stages: the push at 0 s, jumping set at 0.15 s, the flip
// impulses and flight record at 0.25 s, landing allowed at 0.75 s. The surface is measured first,
// while the feet are still on it, and handed to the flight record later.
engine::Routine PlayerViewModel::Jump() {
  const float surface = TakeOffSurface();
  if (BKMusic* music = BKMusic::Instance()) music->PlaySound(JumpSound);
  if (engine::Transform* character = OwnerTransform().Parent()) character->SetParent(nullptr, true);
  ulr = ull = -10;
  sr = sl = 180;
  SetFootMasses(10);
  PreFlipSpecifics();
  co_await engine::WaitSeconds{0.15f};

  squatting = false;
  jumping = true;
  Three();
  co_await engine::WaitSeconds{0.1f};

  // The feet get their light mass back before FlipSpecifics, whose gainer push acts on them
  // directly.
  SetFootMasses(1);
  FlipSpecifics();
  flight_.Begin(surface, engine::Time::FixedDeltaTime());
  co_await engine::WaitSeconds{0.5f};

  // Until now HitGround ignores contacts, so the take-off surface itself cannot count as a
  // landing.
  canLand = true;
}

Vec3 PlayerViewModel::FeetMidpoint() const {
  const Vec3 l = foot_rb_L ? foot_rb_L->Position() : Vec3{0};
  const Vec3 r = foot_rb_R ? foot_rb_R->Position() : Vec3{0};
  return (l + r) * 0.5f;
}

// Measures how far the feet-to-head line leans from vertical; only a gainer turns the lean into a
// push on the hips.
void PlayerViewModel::PreFlipSpecifics() {
  if (!head) return;
  const Vec3 toHead = Direction(FeetMidpoint(), head->Position());
  // The clamp keeps acos from returning NaN when rounding puts the dot product just outside -1..1.
  float lean =
      std::acos(std::clamp(glm::dot(toHead, engine::Axis::Up), -1.f, 1.f)) * engine::RadToDeg;
  // Mirrors the lean about 30 degrees: 20 stays 20, 40 becomes 20, 60 becomes 0, and beyond 60 the
  // push changes direction.
  if (lean > 30) lean = 30 - (lean - 30);
  if (flipScript && flipScript->gainer) {
    if (hips_rb) hips_rb->AddImpulse(-footForward * (lean * 20) * engine::Time::FixedDeltaTime());
    fr = fl = 0;
  }
}

// A backflip splits jumpForce between the body's own line and straight up, so an upright body gets
// all of it upward: 1000 at a 0.02 s step gives 10 + 10. A gainer gets the upward half and a
// forward push of 1.5 on each foot. With both flags set the impulses add up.
void PlayerViewModel::FlipSpecifics() {
  if (!hips_rb || !flipScript) return;
  const float half = jumpForce * engine::Time::FixedDeltaTime() / 2;
  const Vec3 dir = Direction(FeetMidpoint(), hips_rb->Position());
  if (flipScript->backflip) {
    hips_rb->AddImpulse(dir * half);
    hips_rb->AddImpulse(engine::Axis::Up * half);
  }
  if (flipScript->gainer) {
    hips_rb->AddImpulse(engine::Axis::Up * half);
    const Vec3 push = footForward * 75.f * engine::Time::FixedDeltaTime();
    if (foot_rb_L) foot_rb_L->AddImpulse(push);
    if (foot_rb_R) foot_rb_R->AddImpulse(push);
  }
}

// False without a _prop, so callers may use _prop once this returns true.
bool PlayerViewModel::RunIsOn() const {
  return _prop && !_prop->IsFinish().Value() && !_prop->IsClear().Value();
}

// Counts a flip as the body passes upside down, not at the landing. The up and down flags make it
// come back above 0.9 before another can count, so wobbling around one limit scores once. Starting
// from no flips, three flips score 100, 200 and 300.
void PlayerViewModel::CheckForFlip() {
  if (!RunIsOn() || freeplay || !head || !foot_rb_L) return;
  const float y = Direction(foot_rb_L->Position(), head->Position()).y;
  if (y < -0.9f && up) {
    _prop->AddScore(static_cast<float>(flips * 100 + 100));
    up = false;
    down = true;
    ++flips;
  }
  if (y > 0.9f && down) {
    up = true;
    down = false;
  }
}

// The spin is slowed, not stopped: OnFixedStep keeps forcing spinSpeed on the hips until the
// landing.
void PlayerViewModel::PrepareForLanding() {
  spinning = false;
  spinSpeed = 5;
  Four();
}

// The pose is judged and stored before _prop finishes, so the result is already there when the run
// counts as over. A cleared run is left as it is.
void PlayerViewModel::Finish() {
  if (_prop->IsClear().Value()) return;
  _prop->SetCheckPose(IsCheckedPose());
  _prop->Finish();
}

// Maps the upper half of the circle to negative angles, so 300 reads as -60, the form the bands in
// PoseHolds use.
float PlayerViewModel::PitchReading(engine::Quat rotation) {
  const float x = engine::QuatToEuler(rotation).x;
  return x > 180 ? x - 360 : x;
}

// 0 is upright, 90 lying and 180 upside down; without a hip it reads 0. The local up hides the
// member flag of the same name.
float PlayerViewModel::TorsoLeanDegrees() const {
  if (!hip) return 0;
  const engine::Vec3 up = hip->OwnerTransform().Up();
  return std::acos(std::clamp(up.y / glm::length(up), -1.f, 1.f)) * engine::RadToDeg;
}

// Head and both feet must fall in the same band, ends included. Head 60 with feet -70 and -80
// holds; head 60 with feet at -40 mixes the bands and fails.
bool PlayerViewModel::PoseHolds(float h, float r, float l) {
  auto in = [](float v, float lo, float hi) { return v >= lo && v <= hi; };
  const bool bandA = in(h, 50, 75) && in(r, -90, -60) && in(l, -90, -60);
  const bool bandB = in(h, 15, 30) && in(r, -45, -35) && in(l, -45, -35);
  return bandA || bandB;
}

// Not a pure test: a failed pose, or a missing head or foot, also sets freeplay, which turns flip
// counting off.
bool PlayerViewModel::IsCheckedPose() {
  bool holds = false;
  if (head && foot_R && foot_L) {
    holds =
        PoseHolds(PitchReading(head->Rotation()), PitchReading(foot_R->OwnerTransform().Rotation()),
                  PitchReading(foot_L->OwnerTransform().Rotation()));
  }
  if (!holds) freeplay = true;
  return holds;
}

void PlayerViewModel::HitGround() {
  if (canJump && canLand) _prop->SetGround();
}

// Ends the run without the pose check that Finish makes. The stop set here makes later calls
// return at the guard, and crashed_ is set first so that Verdict can tell this ending from a
// normal one.
void PlayerViewModel::CrashLanded() {
  if (!_prop || _prop->IsStop().Value() || _prop->IsClear().Value()) return;
  crashed_ = true;
  _prop->Finish();
  _prop->SetStop(true);
  Seven();
}

// The second case covers a jump that never left the surface: no touchdown can be recorded for it,
// so it counts as landed once canLand is set.
bool PlayerViewModel::HasLanded() const {
  return flight_.HasTouchedDown() || (canLand && !flight_.HasTakenOff());
}

RunVerdict PlayerViewModel::Verdict() const {
  RunVerdictInput run;
  run.ended = _prop && (_prop->IsFinish().Value() || crashed_);
  run.jumped = jumping;
  run.tucked = tucked_;
  run.crashed = crashed_;
  run.poseHeld = _prop && _prop->IsCheckPose().Value();
  run.tuckedAtTouchdown = tuckedAtTouchdown_;
  run.flips = flips;
  run.turnDegrees = flight_.TurnAtTouchdown();
  return JudgeRun(run);
}

// A null body matches nothing, so a hit on scenery without a rigidbody still counts as surface in
// TakeOffSurface.
bool PlayerViewModel::IsPart(const engine::Rigidbody* body) const {
  for (const engine::Ref<engine::Rigidbody>& part : parts_)
    if (body && part.Get() == body) return true;
  return false;
}

// The top of what the feet stand on: the nearest hit below either foot that is not the rig,
// or the lowest foot when nothing is below.
float PlayerViewModel::TakeOffSurface() const {
  float top = 0;
  bool found = false;
  float lowest = 0;
  bool anyFoot = false;
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  for (const engine::Rigidbody* foot : {foot_rb_L.Get(), foot_rb_R.Get()}) {
    if (!foot) continue;
    const Vec3 at = foot->Position();
    lowest = anyFoot ? std::min(lowest, at.y) : at.y;
    anyFoot = true;
    if (!physics) continue;
    // The first hit outside the rig is taken for each foot, which relies on the hits coming
    // nearest first. Of the two feet the higher surface wins: one over a box at 1 and one over
    // ground at 0 give 1.
    for (const engine::PhysicsHit& hit : physics->RayCastAll(at, -engine::Axis::Up, SurfaceProbe)) {
      if (IsPart(hit.rigidbody)) continue;
      top = found ? std::max(top, hit.point.y) : hit.point.y;
      found = true;
      break;
    }
  }
  return found ? top : lowest;
}

// Bit i of the mask stands for parts_[i], so the rig may have at most 32 parts. With feet in bits
// 0 and 1, a change from 0001 to 0101 reports a foot touching and one new body contact.
void PlayerViewModel::RecordFlight() {
  uint32_t now = 0;
  for (size_t i = 0; i < parts_.size(); ++i)
    if (const engine::Rigidbody* part = parts_[i].Get(); part && part->IsTouching()) now |= 1u << i;
  FlightRecord::Sample sample;
  sample.touching = now != 0;
  sample.footTouching = (now & feetMask_) != 0;
  sample.partsBegan = std::popcount(now & ~touchingParts_ & ~feetMask_);
  touchingParts_ = now;
  if (head) {
    const engine::Collider* headShape = headCollider_.Get();
    sample.headLowest = headShape ? headShape->WorldBounds().min.y : head->Position().y;
    const Vec3 toHead = head->Position() - FeetMidpoint();
    sample.inverted = Direction(FeetMidpoint(), head->Position()).y < InvertedBelow;
    // 0 with the head straight above the feet, positive as it goes backward: 90 when it is level
    // with them and behind.
    sample.pitchDegrees =
        std::atan2(-glm::dot(toHead, OwnerTransform().Forward()), toHead.y) * engine::RadToDeg;
  }
  flight_.Step(sample);
}

bool PlayerViewModel::RigIsSane(const char** reason) const {
  const Vec3 centre = hips_rb ? hips_rb->Position() : Vec3{0};
  for (const engine::Ref<engine::Rigidbody>& part : parts_) {
    const engine::Rigidbody* body = part.Get();
    if (!body) continue;
    const Vec3 p = body->Position(), v = body->Velocity();
    // One NaN or infinity spoils the whole sum, so a single test covers six values. It must come
    // first, since comparisons with NaN are false and would let the part through the checks below.
    if (!std::isfinite(p.x + p.y + p.z + v.x + v.y + v.z)) {
      *reason = "a body part's state is not finite";
      return false;
    }
    if (glm::length(v) > MaxSaneSpeed) {
      *reason = "a body part moves faster than a sane bound";
      return false;
    }
    if (glm::length(p - centre) > MaxPartDistance) {
      *reason = "a joint was pulled apart";
      return false;
    }
  }
  return true;
}
