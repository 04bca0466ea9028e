#pragma once
// A tween of one value reached through a getter and a setter: from the value read when the
// tween starts to `end`, eased. Get and Set are any callables (the transform tweens pass
// their lambdas as they are, so a step makes no type-erased call).
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenLerp.h"

namespace engine {

template <class V, class Get = std::function<V()>, class Set = std::function<void(V)>>
class ValueTween : public TweenCore {
 public:
  ValueTween(Get getter, Set setter, V end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 protected:
  void Begin() override { start_ = getter_(); }
  void Seek(double passTime) override {
    setter_(TweenLerp(start_, end_, EasingValue(easing, Progress(passTime))));
  }

 private:
  Get getter_;
  Set setter_;
  V start_{};
  V end_;
};

// A ValueTween of V over the callables' own types.
template <class V, class Get, class Set>
std::shared_ptr<TweenCore> MakeValueTween(Get getter, Set setter, V end) {
  return std::make_shared<ValueTween<V, Get, Set>>(std::move(getter), std::move(setter), end);
}

}  // namespace engine
