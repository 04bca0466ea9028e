#pragma once
// One headless run of a stage as the game plays it: a fresh runtime with the physics world
// and scripted Space presses, a fresh data directory whose saved stage order is the one asked
// for, and the game scene loaded at the end of the first frame, exactly as
// `quorbelin --headless --scene GameScene --stage-order N --input FILE` does, so a timing
// found here replays the same there. Stepped at a fixed frame time until the run is Clear or
// Fail (or reached the goal and came to rest) or a time limit passes. Deterministic.
#include "app/RunReport.h"
#include "content/stages/FlipTrial.h"

struct StageTrialSettings {
  int stageOrder = 0;
  int fps = 60;
  double maxSeconds = 14;  // game time before the run is cut
};

// The report of the run's last frame.
RunReport RunStageTrial(const FlipTiming& timing, const StageTrialSettings& settings);

// Makes the saved stage order `order` (0..41) before the first scene wakes, starting the
// persistent managers that keep it.
void StartAtStageOrder(int order);
