#pragma once
// The stage's boss: an active ragdoll that keeps its balance by itself and reports, once,
// that it has lost it.
//
// Hierarchy: boss root (the unit the in-game scene hides until the run plays) -> rig (the
// boss's frame: it never moves, its right axis is the side axis every joint turns about, its
// origin the ground the boss stands on) -> the object holding this component, and beside it
// the body parts, found by name when the puppet starts: "hips", "torso", "thigh_L", "thigh_R",
// "shin_L", "shin_R", "foot_L", "foot_R", "arm_L", "arm_R" (content/character/BossCharacter.cpp
// builds them). Every part but the hips carries the hinge to the part it hangs from; the feet's
// hinges are the ankles. Parts that are missing are left out of the drive; without hips the
// puppet stands still and never falls by itself (one log line).
//
// Each physics step, while it stands:
// - the joints' springs hold the standing pose they were built with;
// - the balance controller (BossBalance) turns the hips back upright with a bounded torque and
//   leans both ankles against the drift of the centre of mass from the middle of the feet;
// - the fall rule is checked. The boss has fallen when its hips tilt more than maxTiltDegrees
//   from upright (45 by default), or when they sink below minHeightRatio (0.6) of the height
//   above the rig's origin they stood at when the puppet started. Then LoseBalance fires, once
//   in the puppet's life, and the puppet goes limp: every spring keeps limpSpring (a tenth) of
//   its strength and the controller stops.
// A boss standing still needs next to no drive; a drive that small is not applied. Once it has
// stood still for restSeconds (its centre of mass slower than restSpeed along the facing, its
// hips within restLeanDegrees of upright) every part is put to sleep: its stiff joints and the
// feet on the ground keep a standing boss trembling by a tenth of a degree, awake, and the
// controller would answer the tremble for ever. A sleeping boss is not driven; whatever wakes a
// part (a touch, a push) wakes them all, and the drive goes on.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "ingame/BossBalance.h"

class BossPuppet : public engine::Behaviour {
 public:
  static constexpr float DefaultMaxTiltDegrees = 45;
  static constexpr float DefaultMinHeightRatio = 0.6f;

  BossBalance balance;
  float maxTiltDegrees = DefaultMaxTiltDegrees;  // degrees from upright
  float minHeightRatio = DefaultMinHeightRatio;  // of the standing hips height
  float limpSpring = 0.1f;                       // share of each spring kept once fallen
  float restSeconds = 2;                         // s standing still before it sleeps
  float restSpeed = 0.02f;                       // m/s of the centre of mass
  float restLeanDegrees = 0.5f;                  // degrees of the hips from upright
  std::string source;  // the layout file and entry that described it, for log lines; may be ""

  // One item, the moment the boss loses its balance.
  engine::Observable<engine::Unit> OnLoseBalance() const { return _loseBalance.AsObservable(); }
  bool HasLostBalance() const { return _lost; }
  // Degrees between the hips' up axis and the world's up; 0 without hips.
  float TiltDegrees() const;
  // The hips' height above the rig's origin over the one they stood at; 1 before the puppet
  // started or without hips.
  float HeightRatio() const;
  // The fall rule on its two readings.
  bool IsFallen(float tiltDegrees, float heightRatio) const {
    return tiltDegrees > maxTiltDegrees || heightRatio < minHeightRatio;
  }
  // The boss root: the puppet's grandparent, but never `stage` or above it (then the highest
  // object below `stage`).
  engine::GameObject& Root(const engine::Transform* stage) const;
  // Whether the puppet found its hips and drives them.
  bool HasHips() const { return static_cast<bool>(_hips); }
  // Whether every part it found is asleep (false without parts).
  bool IsAsleep() const;

  const char* TypeName() const override { return "BossPuppet"; }

 protected:
  void OnStart() override;
  void OnFixedStep() override;
  // Raises the event unless it was raised already, and lets the body go limp.
  void LoseBalance();

 private:
  struct Joint {
    engine::Ref<engine::HingeJoint> joint;
    engine::HingeSpring standing;  // the spring it was built with
  };

  void FindParts();
  BossStance Measure() const;
  void Drive(const BossDrive& drive);
  // Counts the steps it has stood still and puts every part to sleep after restSeconds.
  void RestWhenStill(const BossStance& stance);
  void GoLimp();

  engine::Subject<engine::Unit> _loseBalance;
  bool _lost = false;
  engine::Ref<engine::Transform> _rig;
  engine::Ref<engine::Rigidbody> _hips;
  std::vector<engine::Ref<engine::Rigidbody>> _bodies;  // every part, hips first
  std::vector<engine::Ref<engine::Rigidbody>> _feet;
  std::vector<Joint> _joints;
  std::vector<Joint> _ankles;
  float _standingHeight = 0;  // m, hips above the rig's origin at start
  float _ankleLean = 0;       // degrees, last written
  int _stillSteps = 0;        // physics steps it has stood still, awake
};
