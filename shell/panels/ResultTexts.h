#pragma once
// The score lines of the win and lose cards, in the shell language.
#include <string>

#include "engine/ui/UiLabel.h"
#include "shell/panels/IInGameUI.h"

struct ResultTexts {
  // "最高得分: " / "HighScore:" + the run's score; "目标得分: " / "TargetScore:" + the clear score.
  static void Fill(const IInGameUI* ui, engine::UiLabel* highScore, engine::UiLabel* targetScore);
};
