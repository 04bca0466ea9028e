/*
 * Presses, drags and navigation moves all lead to SetValue, which clamps the value and tells the
 * listeners. The rectangles are not touched there; Refresh moves their anchors.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

UiSlider::UiSlider(const UiSlider& other)
    : CopyableComponent(other), step(other.step), value_(other.value_) {
  copiedRefs_.Carry(other.Owner(), other.fillRect, fillRect);
  copiedRefs_.Carry(other.Owner(), other.handleRect, handleRect);
}

void UiSlider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.f, 1.f);
}

void UiSlider::SetValue(float value) {
  const float old = value_;
  SetValueWithoutNotify(value);
  if (value_ == old) return;
  // Calls copies, so a listener may add or remove listeners without upsetting the loop; one
  // removed meanwhile still hears this change. If a listener sets the value again, those after it
  // receive the newer value.
  std::vector<std::function<void(float)>> due;
  for (auto& [id, fn] : listeners_) due.push_back(fn);
  for (auto& fn : due) fn(value_);
}

// Ids count up from 1 and are not reused, so an old id cannot remove a later listener.
int UiSlider::AddValueListener(std::function<void(float)> listener) {
  listeners_[nextId_] = std::move(listener);
  return nextId_++;
}

void UiSlider::RemoveValueListener(int id) {
  listeners_.erase(id);
}

bool UiSlider::Move(NavDirection direction) {
  if (direction != NavDirection::Left && direction != NavDirection::Right) return false;
  // Left and right count as used even when the slider is not interactable or already at its end:
  // 0.95 plus a step of 0.1 stops at 1.
  if (IsInteractable()) SetValue(value_ + (direction == NavDirection::Right ? step : -step));
  return true;
}

void UiSlider::Refresh() {
  UiSelectable::Refresh();
  if (UiRect* fill = fillRect.Get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = value_;
  }
  // Equal anchors move the handle without stretching it.
  if (UiRect* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = value_;
}

bool UiSlider::AcceptsPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag ||
         kind == PointerEventKind::EndDrag || UiSelectable::AcceptsPointer(kind);
}

void UiSlider::SetFromScreen(Vec2 screen) {
  const UiRect* rect = Owner().GetComponent<UiRect>();
  if (!rect || rect->Size().x <= 0 || !IsInteractable()) return;
  const Vec2 local = rect->ScreenToLocal(screen);
  // With a left edge at -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75. Points
  // beyond the edges are clamped by SetValue.
  SetValue((local.x - rect->Box().min.x) / rect->Size().x);
}

void UiSlider::OnPointer(const PointerEvent& e) {
  UiSelectable::OnPointer(e);
  if (e.kind == PointerEventKind::Down || e.kind == PointerEventKind::Drag)
    SetFromScreen(e.position);
}

}  // namespace engine
