/*
 * Forwards the handle's calls to the shared TweenCore and registers new tweens with the
 * TweenSystem. Start is the common way in: it sets the duration and target, then adds the core to
 * the system. The setters return the handle for chaining and write straight into the core, so all
 * copies of the handle see the change.
 */
#include "engine/tween/Tween.h"

#include <cassert>

#include "engine/tween/TweenSystem.h"

namespace engine {

Tween Tween::Value(Object* target, float from, float to, float duration,
                   std::function<void(float)> setter) {
  return To<float>(
      target, [from] { return from; }, std::move(setter), to, duration);
}

Tween Tween::Start(std::shared_ptr<TweenCore> core, Object* target, float duration) {
  assert(core && "no tween to start");
  assert(duration >= 0 && "a tween lasts zero seconds or more");
  // Where asserts are compiled out, a negative duration becomes 0, which jumps to the end values.
  core->duration = duration > 0 ? duration : 0;
  core->SetTarget(target);
  // The system gets its own shared reference, so the tween keeps running when the caller drops the
  // handle.
  TweenSystem::Installed().Add(core);
  return Tween(std::move(core));
}

Tween& Tween::SetEasing(Easing easing) {
  if (core_) core_->easing = easing;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
  assert((count >= 1 || count == Forever) && "loops: 1 or more, or Forever");
  if (core_) {
    core_->loops = count;
    core_->loopMode = mode;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetFixedStep(bool fixedStep) {
  if (core_) core_->fixedStep = fixedStep;
  return *this;
}

Tween& Tween::OnUpdated(std::function<void()> fn) {
  if (core_) core_->SetOnUpdate(std::move(fn));
  return *this;
}

Tween& Tween::OnCompleted(std::function<void()> fn) {
  if (core_) core_->SetOnComplete(std::move(fn));
  return *this;
}

void Tween::Kill(bool complete) {
  if (core_) core_->Kill(complete);
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}

void Tween::Play() {
  if (core_) core_->paused = false;
}

bool Tween::IsActive() const {
  // The target is tested too, because killed_ is set for a lost target only at the next Goto or
  // Finish.
  return core_ && !core_->IsKilled() && !core_->IsComplete() && !core_->TargetGone();
}

float Tween::TotalDuration() const {
  return core_ ? static_cast<float>(core_->TotalDuration()) : 0.f;
}

}  // namespace engine
