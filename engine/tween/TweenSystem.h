#pragma once
// Advances every running tween once per frame in the AfterUpdate pass (after routines and
// delayed calls): scaled tweens by the frame's scaled delta, unscaled ones by its real delta.
// Fixed-step tweens are advanced instead in the fixed-step pass, by the step's length, after
// the systems added before this one (the physics world sweeps what they move at its next step).
// Tweens made while it steps (in callbacks) take their first step in the next frame.
// One process-wide instance joins the running Runtime on Installed(); creating a tween calls
// it, and the app may call it at start-up. Tweens left from an earlier Runtime are dropped.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenSystem : public EngineSystem {
 public:
  static TweenSystem& Installed();

  void Add(std::shared_ptr<TweenCore> tween);
  // One frame's step: scaled tweens by `scaledDelta`, unscaled by `unscaledDelta` (seconds);
  // fixed-step tweens are left alone.
  void Step(double scaledDelta, double unscaledDelta);
  // Kills every running tween (completing them first when asked).
  void KillAll(bool complete = false);
  // Tweens not yet complete or killed (sequences count once, not their items).
  size_t RunningCount() const;

  void FixedStep(float dt) override;
  void AfterUpdate() override;

 private:
  TweenSystem() = default;
  static bool Finished(const TweenCore& t) { return t.IsKilled() || t.IsComplete() || t.nested; }
  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
