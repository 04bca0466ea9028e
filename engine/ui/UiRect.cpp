/*
 * Places a rectangle in its parent and maps points between its own space and the screen. The
 * setters change only the layout inputs, while corner and hit queries read the box and map stored
 * by the last layout, so an edit reaches them only after the next pass.
 */
#include "engine/ui/UiRect.h"

namespace engine {

UiAffine UiAffine::Then(const UiAffine& inner) const {
  UiAffine out;
  // Axes are directions, so the outer origin is added only to the inner origin, through Apply.
  out.axisX = axisX * inner.axisX.x + axisY * inner.axisX.y;
  out.axisY = axisX * inner.axisY.x + axisY * inner.axisY.y;
  out.origin = Apply(inner.origin);
  return out;
}

UiAffine UiAffine::Inverse() const {
  const float det = axisX.x * axisY.y - axisY.x * axisX.y;
  UiAffine out;
  if (det == 0) {  // a zero scale: nothing maps back; answer a map to the origin
    out.axisX = out.axisY = Vec2(0);
    return out;
  }
  out.axisX = Vec2(axisY.y, -axisX.y) / det;
  out.axisY = Vec2(-axisY.x, axisX.x) / det;
  out.origin = -(out.axisX * origin.x + out.axisY * origin.y);
  return out;
}

void UiRect::SetOffsetMin(Vec2 offset) {
  // With pivot 0.5, position 0 and size 100, moving this offset from -50 to -30 gives size 80 and
  // position 10, so the opposite offset stays 10 + 40 = 50.
  const Vec2 delta = offset - OffsetMin();
  sizeDelta -= delta;
  anchoredPosition += delta * (Vec2(1) - pivot);
}

void UiRect::SetOffsetMax(Vec2 offset) {
  const Vec2 delta = offset - OffsetMax();
  sizeDelta += delta;
  anchoredPosition += delta * pivot;
}

void UiRect::Stretch() {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  anchoredPosition = Vec2(0);
  sizeDelta = Vec2(0);
}

void UiRect::SetSize(Vec2 size) {
  if (anchorMin.x == anchorMax.x) sizeDelta.x = size.x;
  if (anchorMin.y == anchorMax.y) sizeDelta.y = size.y;
}

UiBox UiRect::PlaceIn(const UiBox& parent) const {
  const Vec2 anchorLo = parent.min + anchorMin * parent.size;
  const Vec2 anchorHi = parent.min + anchorMax * parent.size;
  // On a stretched axis sizeDelta is a difference: a parent 200 wide with -20 gives 180.
  const Vec2 size = anchorHi - anchorLo + sizeDelta;
  const Vec2 pivotPoint = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;
  return {pivotPoint - size * pivot, size};
}

void UiRect::ScreenCorners(Vec2 out[4]) const {
  const Vec2 lo = box_.min, hi = box_.Max();
  out[0] = toScreen_.Apply(lo);
  out[1] = toScreen_.Apply({hi.x, lo.y});
  out[2] = toScreen_.Apply(hi);
  out[3] = toScreen_.Apply({lo.x, hi.y});
}

bool UiRect::ContainsScreenPoint(Vec2 screen) const {
  return box_.Contains(ScreenToLocal(screen));
}

}  // namespace engine
