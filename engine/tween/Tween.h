#pragma once
// A handle to a running tween (or sequence, see Sequence.h). Copies share the tween; an
// empty handle ignores every call. Tweens start on creation and are advanced once per frame
// by the TweenSystem, after routines and delayed calls; a tween made during a frame's
// updates takes its first step in that frame. Settings apply from the next step, so set
// them right after creation:
//
//   Tween::Float(&Owner(), [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); },
//                1.f, 0.3f)
//       .SetUnscaled()
//       .OnCompleted([this] { Owner().SetActive(false); });
//
// A finished tween is dropped; a tween whose target is destroyed dies without completing.
// The easing is OutQuad unless set.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Tween {
 public:
  static constexpr int Forever = TweenCore::Forever;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  // Animates what `getter` reads and `setter` writes from its value at the start to `end`
  // over `duration` seconds. V: float, Vec2, Vec3, Vec4, Color, Quat (shorter arc). The tween
  // dies with `target` (an object or a component; null: lives until it ends).
  template <class V>
  static Tween To(Object* target, std::function<V()> getter, std::function<void(V)> setter, V end,
                  float duration) {
    return Start(std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), end), target,
                 duration);
  }
  static Tween Float(Object* target, std::function<float()> getter,
                     std::function<void(float)> setter, float end, float duration) {
    return To<float>(target, std::move(getter), std::move(setter), end, duration);
  }
  static Tween Colour(Object* target, std::function<Color()> getter,
                      std::function<void(Color)> setter, Color end, float duration) {
    return To<Color>(target, std::move(getter), std::move(setter), end, duration);
  }
  // Runs `setter` with values from `from` to `to` (nothing is read).
  static Tween Value(Object* target, float from, float to, float duration,
                     std::function<void(float)> setter);
  // Registers a ready-made tween with the TweenSystem (used by the factories).
  static Tween Start(std::shared_ptr<TweenCore> core, Object* target, float duration);

  Tween& SetEasing(Easing easing);
  // Seconds to wait before the first pass (on the tween's own clock).
  Tween& SetDelay(float seconds);
  // `count` passes (Forever: without end), each restarting or turning back.
  Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
  // Advanced by real time: runs while the time scale is 0.
  Tween& SetUnscaled(bool unscaled = true);
  // Advanced once per physics step by the step's length (scaled time) instead of once per
  // frame, for tweens that move kinematic bodies: every step then sweeps the body by the same
  // stretch of the tween, whatever the frame rate.
  Tween& SetFixedStep(bool fixedStep = true);
  Tween& OnUpdated(std::function<void()> fn);
  Tween& OnCompleted(std::function<void()> fn);

  // Stops the tween for good: where it is, or first jumping to its end (on-complete runs).
  void Kill(bool complete = false);
  void Pause();
  void Play();

  // Running or waiting: not complete and not killed (a dead target kills it).
  bool IsActive() const;
  bool IsComplete() const { return core_ && core_->IsComplete(); }
  // Seconds of the tween's own time so far (delay included).
  float Elapsed() const { return core_ ? static_cast<float>(core_->Position()) : 0.f; }
  // Seconds from start to end (delay included); infinity when looping forever.
  float TotalDuration() const;
  const std::shared_ptr<TweenCore>& Core() const { return core_; }

 protected:
  std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
