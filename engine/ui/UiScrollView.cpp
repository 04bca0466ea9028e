/*
 * Drags, glides and scripted positions all end in SetOffset, which clamps the content's anchored y
 * to the scroll range. OnPointer measures a velocity during a drag, and Tick spends it once
 * EndDrag has cleared the dragging flag.
 */
#include "engine/ui/UiScrollView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

namespace engine {

UiScrollView::UiScrollView(const UiScrollView& other)
    : CopyableComponent(other), PointerHandler(other), deceleration(other.deceleration) {
  copiedRefs_.Carry(other.Owner(), other.viewport, viewport);
  copiedRefs_.Carry(other.Owner(), other.content, content);
}

UiRect* UiScrollView::Viewport() const {
  if (UiRect* v = viewport.Get()) return v;
  return Owner().GetComponent<UiRect>();
}

float UiScrollView::ScrollRange() const {
  const UiRect* c = content.Get();
  const UiRect* v = Viewport();
  if (!c || !v) return 0;
  return std::max(0.f, c->Size().y - v->Size().y);
}

// With content 500 high in a viewport of 200 the range is 300, so an anchored y of 75 gives 1 -
// 0.25 = 0.75. Content that fits, or is not set, reports the top.
float UiScrollView::VerticalPosition() const {
  const UiRect* c = content.Get();
  const float range = ScrollRange();
  if (!c || range <= 0) return 1;
  return std::clamp(1 - c->anchoredPosition.y / range, 0.f, 1.f);
}

void UiScrollView::SetOffset(float offset) {
  if (UiRect* c = content.Get()) c->anchoredPosition.y = std::clamp(offset, 0.f, ScrollRange());
}

void UiScrollView::SetVerticalPosition(float position) {
  // Otherwise the next Tick would glide away from the position just set.
  velocity_ = 0;
  SetOffset((1 - std::clamp(position, 0.f, 1.f)) * ScrollRange());
}

void UiScrollView::Tick(float seconds) {
  UiRect* c = content.Get();
  if (!c) return;
  if (dragging_ || velocity_ == 0) {
    SetOffset(c->anchoredPosition.y);  // keeps the offset legal when the content shrank
    return;
  }
  SetOffset(c->anchoredPosition.y + velocity_ * seconds);
  // The power makes the slowdown independent of frame rate: at 0.135, half a second keeps about
  // 0.37 of the speed, whether in one step or many.
  velocity_ *= std::pow(deceleration, seconds);
  const float offset = c->anchoredPosition.y;
  if (std::abs(velocity_) < 1 || offset <= 0 || offset >= ScrollRange()) velocity_ = 0;
}

bool UiScrollView::AcceptsPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::Down || kind == PointerEventKind::BeginDrag ||
         kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag;
}

void UiScrollView::OnPointer(const PointerEvent& e) {
  UiRect* c = content.Get();
  UiRect* v = Viewport();
  if (!c || !v) return;
  // Converts screen pixels to canvas units: an axis 2 pixels long gives 0.5 units per pixel. The
  // lower bound avoids dividing by zero when the rectangle is scaled flat.
  const float unitsPerPixel = 1 / std::max(1e-6f, glm::length(v->ToScreen().axisY));
  const float now = Time::UnscaledTime();
  switch (e.kind) {
    case PointerEventKind::Down:
      velocity_ = 0;
      break;
    case PointerEventKind::BeginDrag:
      dragging_ = true;
      velocity_ = 0;
      lastDragTime_ = now;
      break;
    case PointerEventKind::Drag: {
      const float delta = e.delta.y * unitsPerPixel;  // finger up moves the content up
      SetOffset(c->anchoredPosition.y + delta);
      // At least a millisecond, since two drag events can carry the same time.
      const float dt = std::max(1e-3f, now - lastDragTime_);
      // Averages with the previous speed to soften jitter: from rest, 10 units in 0.02 s measure
      // 500 and store 250.
      velocity_ = velocity_ * 0.5f + (delta / dt) * 0.5f;
      lastDragTime_ = now;
      break;
    }
    case PointerEventKind::EndDrag:
      dragging_ = false;
      if (now - lastDragTime_ > 0.1f) velocity_ = 0;  // held still before letting go
      break;
    default:
      break;
  }
}

}  // namespace engine
