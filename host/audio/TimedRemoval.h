#pragma once
// Removes its object after a span of game time (scaled seconds) counted from when the
// component wakes. Sound objects carry one so that a one-shot lives a fixed time whatever the
// length of its clip, independently of the player that made them.
#include "engine/core/Behaviour.h"

class TimedRemoval final : public engine::Behaviour {
 public:
  // seconds ≥ 0 of game time.
  explicit TimedRemoval(float seconds) : seconds_(seconds) {}
  const char* TypeName() const override { return "TimedRemoval"; }

 protected:
  void OnWake() override;

 private:
  float seconds_;
};
