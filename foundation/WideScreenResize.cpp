/*
 * Compares the screen's height / width with the reference ratio on wake; a 768×1024 screen gives
 * 1.33, below 1.775, and switches to height matching.
 */
#include "foundation/WideScreenResize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

void WideScreenResize::OnWake() {
  auto* scaler = Owner().GetComponent<engine::CanvasScaler>();
  const int width = engine::Screen::Width();
  if (!scaler || width <= 0) return;
  const float ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(width);
  if (ratio < WideScreenJudgeRate) scaler->matchWidthOrHeight = 1;
}
