/*
 * Keeps the on/off value and the checkmark in step, with clicks and Submit going through SetOn,
 * which tells listeners, and Refresh only reapplying the value.
 */
#include "engine/ui/UiToggle.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

UiToggle::UiToggle(const UiToggle& other) : CopyableComponent(other), on_(other.on_) {
  copiedRefs_.Carry(other.Owner(), other.checkmark, checkmark);
}

void UiToggle::SetOnWithoutNotify(bool on) {
  on_ = on;
  if (GameObject* mark = checkmark.Get(); mark && mark->ActiveSelf() != on_) mark->SetActive(on_);
}

void UiToggle::SetOn(bool on) {
  // Setting the value it already has calls no listener.
  if (on == on_) return;
  SetOnWithoutNotify(on);
  // The calls run over a copy, so a listener may add or remove listeners meanwhile; one removed
  // during the round is still called.
  std::vector<std::function<void(bool)>> due;
  for (auto& [id, fn] : listeners_) due.push_back(fn);
  for (auto& fn : due) fn(on_);
}

int UiToggle::AddValueListener(std::function<void(bool)> listener) {
  // Ids start at 1 and are not reused.
  listeners_[nextId_] = std::move(listener);
  return nextId_++;
}

void UiToggle::RemoveValueListener(int id) {
  listeners_.erase(id);
}

void UiToggle::Submit() {
  if (IsInteractable()) SetOn(!on_);
}

void UiToggle::Refresh() {
  UiSelectable::Refresh();
  SetOnWithoutNotify(on_);
}

bool UiToggle::AcceptsPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::Click || UiSelectable::AcceptsPointer(kind);
}

void UiToggle::OnPointer(const PointerEvent& e) {
  if (e.kind == PointerEventKind::Click)
    Submit();
  else
    UiSelectable::OnPointer(e);
}

}  // namespace engine
