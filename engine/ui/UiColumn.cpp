/*
 * Walks the children of a row's parent, shifting those on either side of the row by half a pitch.
 */
#include "engine/ui/UiColumn.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CloseRowGap(const UiRect& row, float pitch) {
  Transform* parent = row.OwnerTransform().Parent();
  auto* column = parent ? parent->Owner().GetComponent<UiRect>() : nullptr;
  if (!column) return false;
  const float half = pitch * 0.5f;
  const float at = row.anchoredPosition.y;
  for (Transform* child : parent->Children()) {
    auto* rect = child->Owner().GetComponent<UiRect>();
    if (!rect || rect == &row || rect->anchorMin.y != 0.5f || rect->anchorMax.y != 0.5f) continue;
    // Rows at 60, 0 and -60 with the middle one closed at pitch 60 end at 30 and -30, still 60
    // apart.
    if (rect->anchoredPosition.y > at)
      rect->anchoredPosition.y -= half;
    else if (rect->anchoredPosition.y < at)
      rect->anchoredPosition.y += half;
  }
  column->sizeDelta.y -= pitch;
  return true;
}

}  // namespace engine
