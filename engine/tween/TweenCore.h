#pragma once
// The timeline of one tween or sequence. A tween's own time runs from 0: first `delay`
// seconds of waiting, then `loops` passes of `duration` seconds each (Forever: without end).
// It captures its start values when its time first reaches the end of the delay, so a tween
// that waits (or a later step of a sequence) starts from whatever the value is by then.
// Subclasses say what a point of one pass looks like (Seek).
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class LoopMode {
  Restart,      // every pass runs from the start values to the end values
  BackAndForth  // odd passes run back from the end values to the start values
};

class TweenCore {
 public:
  static constexpr int Forever = -1;
  static constexpr double Slack = 1e-6;  // seconds; absorbs rounding of summed frame times

  virtual ~TweenCore() = default;

  // Settings, fixed before the tween first runs.
  double delay = 0;     // seconds before the first pass
  double duration = 0;  // seconds per pass; 0 jumps to the end values at once
  int loops = 1;        // passes: >= 1, or Forever
  LoopMode loopMode = LoopMode::Restart;
  Easing easing = Easing::OutQuad;
  bool unscaled = false;   // advanced by real time (runs while the time scale is 0)
  bool fixedStep = false;  // advanced once per physics step by its length, not per frame
  bool paused = false;
  bool nested = false;  // owned and driven by a sequence

  // Runs after every change of the values.
  void SetOnUpdate(std::function<void()> fn);
  // Runs once the last pass has ended.
  void SetOnComplete(std::function<void()> fn);

  // The tween dies, without completing, once `target` is destroyed (from the frame in which
  // its destruction is asked). Null: no target.
  void SetTarget(Object* target);

  // Seconds from 0 to the end of the last pass; infinity when looping forever.
  double TotalDuration() const;
  double Position() const { return position_; }
  bool IsKilled() const { return killed_; }
  bool IsComplete() const { return completed_; }
  // True once the target is destroyed or its destruction was asked.
  bool TargetGone() const;

  void Advance(double seconds) { Goto(position_ + seconds); }
  // Shows the state at `position` seconds of the tween's own time: crosses pass boundaries,
  // runs on-update, and on-complete when it reaches the end. Before 0 (a sequence playing
  // back past it) a tween that had started shows its start values.
  void Goto(double position);
  // Jumps to the end values and completes (on-complete runs once). A tween that loops
  // forever stops at the end of a forward pass.
  void Finish();
  // Stops for good, where it is or (with complete) after Finish().
  void Kill(bool complete);

 protected:
  // Captures the start values.
  virtual void Begin() = 0;
  // Shows the point `passTime` seconds into a forward pass, 0..duration.
  virtual void Seek(double passTime) = 0;
  // Shows the start of a pass (before a restart, or when played back before the start).
  virtual void Rewind() { Seek(0); }
  // Shows the end of the forward pass, for Finish() of a tween without end.
  virtual void SeekToEnd() { Seek(duration); }
  // passTime as a fraction of the pass, 0..1 (1 for a tween of no duration).
  float Progress(double passTime) const {
    return duration > 0 ? static_cast<float>(passTime * inverseDuration_) : 1.f;
  }

 private:
  double PassTime(long pass, double local) const;
  void EnsureStarted();

  struct Callbacks {
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };
  // An exception out of a callback is logged and the tween goes on (Runtime::Guarded).
  void RunOnUpdate() const;
  void RunOnComplete() const;

  // Kept apart: most tweens have none, and a step then reads only a few cache lines.
  std::unique_ptr<Callbacks> callbacks_;
  Ref<Object> target_;
  bool hasTarget_ = false;
  double position_ = 0;
  double inverseDuration_ = 0;  // 1 / duration, fixed when the tween starts
  long lastPass_ = 0;
  bool started_ = false;
  bool atStart_ = true;
  bool completed_ = false;
  bool killed_ = false;
};

}  // namespace engine
