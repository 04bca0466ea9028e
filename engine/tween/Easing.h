#pragma once
// Easing curves: maps progress u in [0, 1] to eased progress, 0 at 0 and 1 at 1. The back
// curves overshoot outside [0, 1] between the ends.
namespace engine {

enum class Easing {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuint,
  OutCirc,
  OutBounce,
  OutBack,
  InOutBack,
};

float EasingValue(Easing easing, float u);

}  // namespace engine
