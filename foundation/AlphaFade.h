#pragma once
// A tween of an alpha group's alpha from its value at the start to `to` over `seconds`
// (scaled time unless the caller sets otherwise); it dies with the group.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"

inline engine::Tween FadeAlpha(engine::AlphaGroup* group, float to, float seconds) {
  engine::Ref<engine::AlphaGroup> ref(group);
  return engine::Tween::Float(
      group, [ref] { return ref ? ref->alpha : 0.f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      to, seconds);
}
