#pragma once
// What a run of the in-game scene has come to, read from the running scene: the stage and
// order played, the state, the stage's stored high score, the persistent fail and success
// counts, whether the boss fell, and the shell panel showing the result ("WinPanel",
// "LostPanel", or empty). Empty (hasRun false) when no in-game scene with a model runs. Main
// loop only.
#include <string>

#include "ingame/InGameState.h"

struct InGameReport {
  bool hasRun = false;
  std::string stage;  // the stage record's StageName
  int orderId = 0;
  InGameState state = InGameState::NotStarted;
  int highScore = 0;  // points
  int failCount = 0;
  int successCount = 0;
  bool bossFell = false;  // the stage's boss lost its balance in this run
  std::string panel;
  std::string stageTitle;  // the stage's name as the HUD shows it, in the game's language

  static InGameReport Capture();
};
