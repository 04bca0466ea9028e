#pragma once
// The score lines of the win and lose cards, in the shell language.
#include <string>

#include "engine/ui/UiLabel.h"
#include "shell/panels/IInGameUI.h"

struct ResultTexts {
  // The run's score with the stage's best apart ("得分: S   最高: B" / "Score: S   Best: B") in
  // `highScore`; "目标得分: " / "TargetScore:" + the clear score in `targetScore`.
  static void Fill(const IInGameUI* ui, engine::UiLabel* highScore, engine::UiLabel* targetScore);
};
