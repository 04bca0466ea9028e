#pragma once
// The balance watch of a stage's boss: a physics-driven character that reports, once, that it
// has lost its balance. Each physics step it reads the tilt of its watched body (the angle
// between the body's up axis and the world's up, degrees); past MaxTiltDegrees the boss has
// fallen and LoseBalance fires. It never fires again in the puppet's life.
//
// Hierarchy of a boss: boss root (shown and hidden as one unit) -> rig -> the object holding
// this component and its body. The in-game scene hides the root, the puppet's grandparent,
// until the run starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

class BossPuppet : public engine::Behaviour {
 public:
  static constexpr float DefaultMaxTiltDegrees = 60;

  engine::Ref<engine::Rigidbody> body;  // the boss's torso; set where the boss is built
  float MaxTiltDegrees = DefaultMaxTiltDegrees;

  // One item, the moment the boss loses its balance.
  engine::Observable<engine::Unit> OnLoseBalance() const { return _loseBalance.AsObservable(); }
  bool HasLostBalance() const { return _lost; }
  // Degrees between the watched body's up axis and the world's up; 0 without a body.
  float TiltDegrees() const;

  const char* TypeName() const override { return "BossPuppet"; }

 protected:
  void OnFixedStep() override;
  // Raises the event unless it was raised already.
  void LoseBalance();

 private:
  engine::Subject<engine::Unit> _loseBalance;
  bool _lost = false;
};
