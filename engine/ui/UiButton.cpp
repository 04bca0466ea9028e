/*
 * Stores click listeners by id and runs them on pointer clicks or Submit.
 */
#include "engine/ui/UiButton.h"

#include <vector>

namespace engine {

int UiButton::AddClickListener(std::function<void()> listener) {
  // Ids only rise, so the map's order is the order of adding.
  listeners_[nextId_] = std::move(listener);
  return nextId_++;
}

void UiButton::RemoveClickListener(int id) {
  listeners_.erase(id);
}

void UiButton::Click() {
  if (!IsInteractable()) return;
  std::vector<std::function<void()>> due;  // a listener may add or remove listeners
  // A listener removed during the click still runs this time; one added waits for the next.
  for (auto& [id, fn] : listeners_) due.push_back(fn);
  for (auto& fn : due) fn();
}

bool UiButton::AcceptsPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::Click || UiSelectable::AcceptsPointer(kind);
}

void UiButton::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerEventKind::Click)
    Click();
  else
    UiSelectable::OnPointer(event);
}

}  // namespace engine
