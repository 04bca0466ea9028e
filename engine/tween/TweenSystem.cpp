/*
 * Holds the running tweens and advances them from the engine's per-frame and fixed-step passes.
 * Finished tweens are skipped, then erased after the frame's loop, so indexes stay valid while
 * callbacks add more. Nested tweens count as finished here: the sequence holds and drives them.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Runtime.h"

namespace engine {

TweenSystem& TweenSystem::Installed() {
  static TweenSystem instance;
  Runtime& runtime = Runtime::Get();
  // A different Runtime is active, so the old tweens go before the instance joins it.
  if (runtime.GetSystem<TweenSystem>() != &instance) {
    instance.tweens_.clear();
    runtime.AddSystem(&instance);
  }
  return instance;
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
  tweens_.push_back(std::move(tween));
}

void TweenSystem::Step(double scaledDelta, double unscaledDelta) {
  bool sweep = false;
  // Taken up front, so tweens added by callbacks wait for the next step.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* t = tweens_[i].get();  // stays put if a callback adds tweens
    if (!Finished(*t) && !t->paused && !t->fixedStep)
      t->Advance(t->unscaled ? unscaledDelta : scaledDelta);
    sweep |= Finished(*t);
  }
  if (sweep)
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return Finished(*t); });
}

void TweenSystem::FixedStep(float dt) {
  // Finished ones are swept by the frame's step.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* t = tweens_[i].get();
    if (t->fixedStep && !Finished(*t) && !t->paused) t->Advance(dt);
  }
}

void TweenSystem::KillAll(bool complete) {
  // The size is read again each time, so tweens started by completion callbacks are killed too.
  for (size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->Kill(complete);
  tweens_.clear();
}

size_t TweenSystem::RunningCount() const {
  size_t n = 0;
  for (const auto& t : tweens_) n += Finished(*t) ? 0 : 1;
  return n;
}

void TweenSystem::AfterUpdate() {
  const Clock& clock = Runtime::Get().GetClock();
  Step(clock.deltaTime, clock.unscaledDeltaTime);
}

}  // namespace engine
