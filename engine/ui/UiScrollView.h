#pragma once
// A viewport that shows part of a taller content rectangle, scrolled by dragging anywhere on
// it (buttons inside still click when the pointer does not travel) or by script through the
// vertical position: 1 shows the top of the content, 0 its bottom. The content is expected
// anchored and pivoted at the viewport's top; its anchored y is the scroll offset. A released
// drag glides on and slows down.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiCopiedRefs.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiScrollView : public CopyableComponent<UiScrollView>, public PointerHandler {
 public:
  UiScrollView() = default;
  // A copy keeps the settings, does not glide, and its viewport and content follow the
  // original's within the copied tree.
  UiScrollView(const UiScrollView& other);
  Ref<UiRect> viewport;  // this object's rectangle when not set
  Ref<UiRect> content;
  float deceleration = 0.135f;  // share of the glide speed kept after one second

  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  // Scroll distance in canvas units: content height minus viewport height, at least 0.
  float ScrollRange() const;

  // Advances the glide; the UI system calls it once per frame with unscaled seconds.
  void Tick(float seconds);
  bool AcceptsPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& event) override;
  const char* TypeName() const override { return "UiScrollView"; }

 protected:
  void OnWake() override { copiedRefs_.Resolve(Owner()); }

 private:
  UiCopiedRefs copiedRefs_;
  float velocity_ = 0;  // canvas units per second, positive scrolls toward the bottom
  bool dragging_ = false;
  float lastDragTime_ = 0;
  UiRect* Viewport() const;
  void SetOffset(float offset);
};

}  // namespace engine
