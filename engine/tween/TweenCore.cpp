/*
 * Turns a position on a tween's own timeline into a pass and a time within it, and shows that
 * point through the subclass. Goto does nearly all the work: Advance, a parent sequence and Finish
 * lead to it, and it handles the delay, start capture, pass boundaries and callbacks. lastPass_,
 * atStart_ and completed_ carry what the previous step showed, so boundaries and completion are
 * noticed once.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

void TweenCore::SetTarget(Object* target) {
  target_.Reset(target);
  hasTarget_ = target != nullptr;
}

void TweenCore::SetOnUpdate(std::function<void()> fn) {
  if (!callbacks_) callbacks_ = std::make_unique<Callbacks>();
  callbacks_->onUpdate = std::move(fn);
}

void TweenCore::SetOnComplete(std::function<void()> fn) {
  if (!callbacks_) callbacks_ = std::make_unique<Callbacks>();
  callbacks_->onComplete = std::move(fn);
}

void TweenCore::RunOnUpdate() const {
  if (callbacks_ && callbacks_->onUpdate)
    Runtime::Guarded("a tween's update callback", callbacks_->onUpdate);
}

void TweenCore::RunOnComplete() const {
  if (callbacks_ && callbacks_->onComplete)
    Runtime::Guarded("a tween's completion callback", callbacks_->onComplete);
}

bool TweenCore::TargetGone() const {
  if (!hasTarget_) return false;
  Object* o = target_.Get();
  return !o || o->IsDestroyRequested();
}

double TweenCore::TotalDuration() const {
  // Tested before the loops: a tween of no duration ends right after its delay, even with Forever.
  if (duration <= 0) return delay;
  if (loops == Forever || !std::isfinite(duration)) return std::numeric_limits<double>::infinity();
  return delay + duration * std::max(loops, 1);
}

double TweenCore::PassTime(long pass, double local) const {
  // With duration 2, 0.5 s into pass 1 of BackAndForth shows the point 1.5.
  return loopMode == LoopMode::BackAndForth && (pass & 1) ? duration - local : local;
}

void TweenCore::EnsureStarted() {
  if (started_) return;
  started_ = true;
  inverseDuration_ = duration > 0 && std::isfinite(duration) ? 1 / duration : 0;
  Begin();
}

void TweenCore::Goto(double position) {
  if (killed_) return;
  if (TargetGone()) {
    killed_ = true;
    return;
  }
  position_ = position;
  double t = position - delay;
  if (t < 0) {
    // Rewinds once per return to before the start. Clearing completed_ lets the tween complete
    // again when a sequence replays it; started_ stays set, so the first captured start values are
    // kept.
    if (started_ && !atStart_) {
      Rewind();
      atStart_ = true;
      lastPass_ = 0;
      completed_ = false;
    }
    return;
  }
  bool end = duration <= 0 || (loops != Forever && t + Slack >= duration * std::max(loops, 1));
  if (end && completed_) return;
  EnsureStarted();
  atStart_ = false;

  long pass = 0;
  double local = t;
  if (end) {
    pass = duration <= 0 ? 0 : std::max(loops, 1) - 1;
    local = std::max(duration, 0.0);
  } else if (std::isfinite(duration)) {
    // Usually still in the pass of the last step, or in the next one: no division needed.
    pass = lastPass_;
    double begin = static_cast<double>(pass) * duration;
    // With duration 1 and lastPass_ 0, t = 1.3 takes the next pass, while t = 2.5 or a jump
    // backwards needs the division.
    if (t < begin || t >= begin + 2 * duration)
      pass = static_cast<long>(std::floor(t / duration));
    else if (t >= begin + duration)
      ++pass;
    local = t - static_cast<double>(pass) * duration;
    // With duration 1, t = 1 shows pass 0 at its end, not pass 1 at its start, so the end values
    // are really seen.
    if (pass > 0 && local < Slack) {
      // Exactly on a boundary: show the end of the pass that just ended.
      --pass;
      local = duration;
    }
  }
  if (pass > lastPass_) {
    // Close the pass we were in, then open the new one (several passes in one step count
    // as one boundary).
    Seek(PassTime(lastPass_, duration));
    // The rewind makes a sequence's calls due again and resets its nested tweens before the new
    // pass.
    if (loopMode == LoopMode::Restart) Rewind();
  }
  lastPass_ = pass;
  Seek(PassTime(pass, local));
  RunOnUpdate();
  // Set before the callback, so the tween already reads as complete inside it.
  completed_ = end;
  if (end) RunOnComplete();
}

void TweenCore::Finish() {
  if (killed_ || completed_) return;
  if (TargetGone()) {
    killed_ = true;
    return;
  }
  double total = TotalDuration();
  if (std::isfinite(total)) {
    Goto(total);
    return;
  }
  EnsureStarted();
  atStart_ = false;
  SeekToEnd();
  RunOnUpdate();
  completed_ = true;
  RunOnComplete();
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (complete) Finish();
  // Set last, since Finish does nothing on a killed tween.
  killed_ = true;
}

}  // namespace engine
