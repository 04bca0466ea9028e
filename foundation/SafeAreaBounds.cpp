#include "foundation/SafeAreaBounds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::Vec4 SafeAreaBounds::SafeRect(const engine::PixelRect& area, int screenWidth,
                                      int screenHeight) {
  // Returning early also keeps the divisions below from dividing by zero.
  if (screenWidth <= 0 || screenHeight <= 0) {
    engine::Log::Warning("SafeAreaBounds: the screen size is not known; the whole screen is safe");
    return {0, 0, 1, 1};
  }
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  // The top may pass 1: an area reaching 1920 on a 1920-pixel screen gives 1961 / 1920, about
  // 1.02, so an anchor at 1 stays put.
  const float top = area.y + area.height + TopAllowance;
  return {area.x / w, area.y / h, (area.x + area.width) / w, top / h};
}

engine::Vec2 SafeAreaBounds::Clamp(engine::Vec2 anchor, const engine::Vec4& safe) {
  // max before min, so a degenerate (inverted) area still gives a value, its left/bottom edge.
  return {std::max(safe.x, std::min(anchor.x, safe.z)),
          std::max(safe.y, std::min(anchor.y, safe.w))};
}

void SafeAreaBounds::OnWake() {
  target = Owner().GetComponent<engine::UiRect>();
  engine::UiRect* rect = target.Get();
  if (!rect) {
    engine::Log::Warning("SafeAreaBounds on '" + Owner().Name() + "' has no UiRect to keep safe");
    return;
  }
  ownMin_ = rect->anchorMin;
  ownMax_ = rect->anchorMax;
  Apply();
}

namespace {

// The screen's size and safe area as one value: {width, height, safe x + y * 1e4, safe w + h * 1e4}
// (pixels, well below 1e4 each).
engine::Vec4 ScreenKey() {
  const engine::PixelRect area = engine::Screen::SafeArea();
  return {engine::Screen::Width(), engine::Screen::Height(), area.x + area.y * 1e4f,
          area.width + area.height * 1e4f};
}

}  // namespace

void SafeAreaBounds::OnUpdate() {
  if (ScreenKey() != appliedScreen_) Apply();
}

void SafeAreaBounds::Apply() {
  engine::UiRect* rect = target.Get();
  if (!rect) return;
  appliedScreen_ = ScreenKey();
  const engine::PixelRect area = engine::Screen::SafeArea();
  const engine::Vec4 safe = SafeRect(area, engine::Screen::Width(), engine::Screen::Height());
  rect->anchorMin = Clamp(ownMin_, safe);
  rect->anchorMax = Clamp(ownMax_, safe);
}
