#pragma once
// The layout rectangle of a UI object, placed in its parent's rectangle by anchors, pivot,
// anchored position and size (canvas units, y up). The object's Transform adds on top: its
// local position (x, y) moves the rectangle from its laid-out place, its local rotation turns
// and its local scale scales it about the pivot. So a tween of the local position slides a
// panel from where the layout puts it, and "local position (0, 0, 0)" means "as laid out".
//
// Rect maths, for a parent rectangle P (min corner Pmin, size Ps):
//   anchor box  = [Pmin + anchorMin * Ps, Pmin + anchorMax * Ps]
//   size        = (anchorMax - anchorMin) * Ps + sizeDelta
//   pivot point = anchor box min + (anchor box size) * pivot + anchoredPosition
//   offsetMin   = own bottom-left corner minus the anchor box's bottom-left
//   offsetMax   = own top-right corner minus the anchor box's top-right
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct UiBox {
  Vec2 min{0};
  Vec2 size{0};
  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  bool operator==(const UiBox&) const = default;
};

// A 2D affine map (column-major 3x3 without the last row): p' = axisX * p.x + axisY * p.y + origin.
struct UiAffine {
  Vec2 axisX{1, 0}, axisY{0, 1}, origin{0};
  Vec2 Apply(Vec2 p) const { return axisX * p.x + axisY * p.y + origin; }
  UiAffine Then(const UiAffine& inner) const;  // this ∘ inner
  UiAffine Inverse() const;
  bool IsAxisAligned() const { return axisX.y == 0 && axisY.x == 0; }
};

class UiRect : public CopyableComponent<UiRect> {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{100};
  // A look-only scale on top of the Transform's (a pressed button's squash).
  Vec2 visualScale{1};

  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
  // Move one corner, keeping the other where it is.
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Anchors at the parent's corners with zero offsets: fills the parent.
  void Stretch();
  // Size along the axes whose anchors meet (for stretched axes sizeDelta is kept).
  void SetSize(Vec2 size);

  // The rectangle in the parent's space, whose origin is the parent's pivot.
  UiBox PlaceIn(const UiBox& parent) const;

  // Results of the last layout pass (UiSystem): the rectangle in own space (origin at the
  // pivot, canvas units), the map from own space to screen pixels, and the frame it was made.
  const UiBox& Box() const { return box_; }
  Vec2 Size() const { return box_.size; }
  const UiAffine& ToScreen() const { return toScreen_; }
  // Screen-pixel corners: bottom-left, bottom-right, top-right, top-left.
  void ScreenCorners(Vec2 out[4]) const;
  // Whether a screen point (pixels, y up) falls inside the laid-out rectangle.
  bool ContainsScreenPoint(Vec2 screen) const;
  Vec2 ScreenToLocal(Vec2 screen) const { return toScreen_.Inverse().Apply(screen); }
  uint64_t LayoutFrame() const { return layoutFrame_; }
  void SetLayout(const UiBox& box, const UiAffine& toScreen, uint64_t frame) {
    box_ = box;
    toScreen_ = toScreen;
    layoutFrame_ = frame;
  }

  const char* TypeName() const override { return "UiRect"; }

 private:
  UiBox box_;
  UiAffine toScreen_;
  uint64_t layoutFrame_ = 0;
};

}  // namespace engine
