#pragma once
// Fades over `seconds` (scaled time unless the caller sets otherwise) from the value at the
// start to `to`: of an alpha group's alpha, or of a graphic's colour alpha. Each tween dies
// with its target.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiGraphic.h"

inline engine::Tween FadeAlpha(engine::AlphaGroup* group, float to, float seconds) {
  engine::Ref<engine::AlphaGroup> ref(group);
  return engine::Tween::Float(
      group, [ref] { return ref ? ref->alpha : 0.f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      to, seconds);
}

inline engine::Tween FadeColorAlpha(engine::UiGraphic* graphic, float to, float seconds) {
  engine::Ref<engine::UiGraphic> ref(graphic);
  return engine::Tween::Float(
      graphic, [ref] { return ref ? ref->color.a : 0.f; },
      [ref](float a) {
        if (ref) ref->color.a = a;
      },
      to, seconds);
}
