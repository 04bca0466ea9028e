#pragma once
// Runs the one-shot timers of Streams::Timer: each fires once, in the tween/timer pass of the
// frame (after routines and delayed calls), in the first frame whose clock has reached its due
// time. One process-wide instance joins the running Runtime the first time a timer is made
// there; timers left over from an earlier Runtime are dropped without firing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/rx/Disposable.h"

namespace engine {

class TimerSystem : public EngineSystem {
 public:
  // The instance registered with the running Runtime (registering it when needed).
  static TimerSystem& Installed();

  // Calls `fire` once when `seconds` have passed on the scaled (or real) clock.
  Disposable Add(double seconds, bool unscaled, std::function<void()> fire);
  size_t PendingCount() const { return timers_.size(); }

  void AfterUpdate() override;

 private:
  TimerSystem() = default;
  struct Entry {
    double due;  // seconds on the chosen clock
    bool unscaled;
    bool done = false;
    std::function<void()> fire;
  };
  std::vector<std::shared_ptr<Entry>> timers_;
};

}  // namespace engine
