#pragma once
// A tween made of tweens and calls on one timeline (see SequenceCore.h for the rules):
//
//   Sequence pop = Sequence::Create(&Owner());
//   pop.Append(TransformTweens::ScaleTo(form, 1.5f, 0.1f))
//       .Append(TransformTweens::ScaleTo(form, 0.8f, 0.12f))
//       .Append(TransformTweens::ScaleTo(form, 1.f, 0.1f));
//
// Add the items right after creating them, before the next frame. The sequence takes over
// their timing; their own loops, delay, easing and callbacks still apply. Loops, delay,
// unscaled time and callbacks of the sequence itself are set through the Tween interface.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

class Sequence : public Tween {
 public:
  Sequence() = default;
  // A new, empty sequence, running from now; it dies with `target` (null: no target).
  static Sequence Create(Object* target = nullptr);

  Sequence& Append(const Tween& tween);
  // Starts `tween` together with the last appended (or joined) one.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendWait(float seconds);
  Sequence& AppendCall(std::function<void()> call);

 private:
  explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
  SequenceCore* Timeline() const;
};

}  // namespace engine
