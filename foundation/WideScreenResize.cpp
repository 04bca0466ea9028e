/*
 * Compares the screen's height / width with the reference ratio and sets the scaler's match.
 */
#include "foundation/WideScreenResize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

void WideScreenResize::OnWake() {
  // Read before Apply() overwrites it; later decisions restore this value.
  if (auto* scaler = Owner().GetComponent<engine::CanvasScaler>())
    sceneMatch_ = scaler->matchWidthOrHeight;
  Apply();
}

void WideScreenResize::OnUpdate() {
  if (appliedFor_ != engine::Vec2(engine::Screen::Width(), engine::Screen::Height())) Apply();
}

void WideScreenResize::Apply() {
  auto* scaler = Owner().GetComponent<engine::CanvasScaler>();
  const int width = engine::Screen::Width();
  // Leaves appliedFor_ unchanged, so OnUpdate can try again.
  if (!scaler || width <= 0) return;
  appliedFor_ = engine::Vec2(width, engine::Screen::Height());
  const float ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(width);
  // 1920×1080 gives 0.5625, below 1.775, so match 1.
  scaler->matchWidthOrHeight = ratio < WideScreenJudgeRate ? 1.f : sceneMatch_;
}
