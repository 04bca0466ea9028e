/*
 * Scales a button up and down from two sources, pointer events and a per-frame check of its
 * pressed state, both ending in the same two tweens.
 */
#include "shell/ButtonAnime.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiSelectable.h"

using engine::PointerEventKind;

bool ButtonAnime::AcceptsPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::Enter || kind == PointerEventKind::Exit;
}

void ButtonAnime::OnPointer(const engine::PointerEvent& event) {
  if (event.kind == PointerEventKind::Enter)
    Grow();
  else
    Shrink();
}

void ButtonAnime::OnStart() {
  // Both tweens aim at values derived from this scale, so repeated bounces do not add up.
  BaseScale = OwnerTransform().LocalScale();
}

void ButtonAnime::OnUpdate() {
  const auto* button = Owner().GetComponent<engine::UiSelectable>();
  const bool pressed = button && button->IsPressed();
  // Only a change of state starts a tween; otherwise a held button would restart its growth every
  // frame.
  if (pressed != wasPressed_) pressed ? Grow() : Shrink();
  wasPressed_ = pressed;
}

void ButtonAnime::Grow() {
  engine::TransformTweens::ScaleTo(&OwnerTransform(), BaseScale * Rate, btnTime)
      .SetEasing(engine::Easing::OutBounce)
      .SetUnscaled();
}

void ButtonAnime::Shrink() {
  engine::TransformTweens::ScaleTo(&OwnerTransform(), BaseScale, btnTime)
      .SetEasing(engine::Easing::OutBounce)
      .SetUnscaled();
}
