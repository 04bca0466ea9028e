/*
 * Keeps one-shot timers as shared entries with an absolute due time. Add stores an entry, its
 * token marks the entry done, and AfterUpdate fires what is due and then sweeps out the done ones.
 */
#include "engine/rx/TimerSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {
constexpr double DueSlack = 1e-6;  // seconds; absorbs rounding of summed frame times
}

TimerSystem& TimerSystem::Installed() {
  static TimerSystem instance;
  Runtime& runtime = Runtime::Get();
  // A different Runtime has its own clock, so due times left from the earlier one would mean
  // nothing.
  if (runtime.GetSystem<TimerSystem>() != &instance) {
    instance.timers_.clear();
    runtime.AddSystem(&instance);
  }
  return instance;
}

Disposable TimerSystem::Add(double seconds, bool unscaled, std::function<void()> fire) {
  const Clock& clock = Runtime::Get().GetClock();
  double now =
      unscaled ? clock.unscaledTime : (clock.inFixedStep ? clock.fixedTime : clock.gameTime);
  auto entry = std::make_shared<Entry>(
      Entry{now + std::max(0.0, seconds), unscaled, false, std::move(fire)});
  timers_.push_back(entry);
  std::weak_ptr<Entry> weak = entry;
  // Only marks the entry, so disposing during the firing loop shifts no index; PendingCount
  // includes it until the next sweep.
  return Disposable([weak] {
    if (auto e = weak.lock()) e->done = true;
  });
}

void TimerSystem::AfterUpdate() {
  const Clock& clock = Runtime::Get().GetClock();
  size_t count = timers_.size();  // timers made while firing wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    // A copy, because a firing timer may add others and make the vector reallocate.
    std::shared_ptr<Entry> e = timers_[i];
    if (e->done) continue;
    double now = e->unscaled ? clock.unscaledTime : clock.gameTime;
    // A timer due at 1.0 fires at 0.9999995, since adding the slack passes 1.0.
    if (now + DueSlack < e->due) continue;
    e->done = true;
    std::function<void()> fire = std::move(e->fire);
    Runtime::Guarded("a timer", fire);
  }
  std::erase_if(timers_, [](const std::shared_ptr<Entry>& e) { return e->done; });
}

}  // namespace engine
