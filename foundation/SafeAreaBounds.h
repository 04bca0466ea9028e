#pragma once
// Keeps a UI element's anchors inside the device's safe area: when it wakes and again whenever
// the screen's size or safe area changes (from the anchors it woke with). The anchors are read as
// screen units, so the element's parent must cover the whole screen. The safe area's top edge is
// taken 41 pixels higher than the device reports, which lets headers reach a little into a notch's
// band.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"

class SafeAreaBounds : public engine::CopyableComponent<SafeAreaBounds, engine::Behaviour> {
 public:
  static constexpr float TopAllowance = 41;  // pixels added above the reported safe area

  // The safe rectangle in 0..1 screen units (min corner, max corner) for a screen of
  // `screenWidth` x `screenHeight` pixels; the whole screen when the size is unknown.
  static engine::Vec4 SafeRect(const engine::PixelRect& safeArea, int screenWidth,
                               int screenHeight);
  // `anchor` clamped into `safe` (x: left..right, y: bottom..top).
  static engine::Vec2 Clamp(engine::Vec2 anchor, const engine::Vec4& safe);

  // The element's own layout rectangle, found when it wakes.
  engine::Ref<engine::UiRect> target;

  const char* TypeName() const override { return "SafeAreaBounds"; }

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  void Apply();
  engine::Vec2 ownMin_{0}, ownMax_{1};  // the anchors as the scene set them
  // The screen size (pixels) and safe area last applied; -1: not yet.
  engine::Vec4 appliedScreen_{-1};
};
