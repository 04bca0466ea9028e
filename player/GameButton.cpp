/*
 * Turns the pointer events it accepts into calls of the matching listener list, run one after
 * another in list order.
 */
#include "player/GameButton.h"

using engine::PointerEventKind;

bool GameButton::AcceptsPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::Down || kind == PointerEventKind::Up ||
         kind == PointerEventKind::Enter;
}

void GameButton::OnPointer(const engine::PointerEvent& event) {
  switch (event.kind) {
    case PointerEventKind::Down:
      Raise(onPointerDown);
      break;
    case PointerEventKind::Up:
      Raise(onPointerUp);
      break;
    case PointerEventKind::Enter:
      Raise(onPointerEnter);
      break;
    default:
      break;
  }
}

void GameButton::Raise(const Event& event) {
  // Calling an empty std::function throws, hence the check. The list is walked in place, so a
  // listener must not alter it.
  for (const auto& listener : event)
    if (listener) listener();
}
