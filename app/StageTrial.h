#pragma once
// One headless run of a stage as the game plays it: a fresh runtime with the physics world
// and scripted Space presses, a fresh data directory whose saved stage order is the one asked
// for, and the game scene loaded at the end of the first frame, exactly as
// `quorbelin --headless --scene GameScene --stage-order N --input FILE` does (with the game's
// random source seeded as `--seed` seeds it, and the sky the stage asks for), so a timing
// found here replays the same there. Stepped at a fixed frame time until the run is Clear or
// Fail (or reached the goal and came to rest) or a time limit passes. Deterministic: the same
// input and settings give the same report, bit for bit.
#include <cstdint>
#include <functional>
#include <string>

#include "app/RunReport.h"
#include "content/stages/FlipTrial.h"

struct StageTrialSettings {
  int stageOrder = 0;
  int fps = 60;
  double maxSeconds = 14;  // game time before the run is cut
  uint64_t seed = 1;       // the game's random source (the car spawners' intervals), as --seed
  // Called after every frame with the frame's number (tests watch the stage through it).
  std::function<void(uint64_t frame)> onFrame;
  // The data directory the run keeps its progress and best runs in, left in place afterwards;
  // empty: a scratch one of its own, removed afterwards.
  std::string dataDirectory;
  // Play every frame up to maxSeconds, also after the run has ended (what follows the end).
  bool toTheLimit = false;
};

// The report of the run's last frame.
RunReport RunStageTrial(const FlipTiming& timing, const StageTrialSettings& settings);
// The same with an input script (the text of an --input file; `sourceName` names it in
// errors). A script that does not read plays no input, and `error` (when given) says why.
RunReport RunStageScript(const std::string& script, const std::string& sourceName,
                         const StageTrialSettings& settings, std::string* error = nullptr);
// Whether the run of this report has ended: Clear or Fail, or the goal reached and at rest.
bool StageRunEnded(const RunReport& report);
// Whether the run of this report ended in Clear.
bool StageRunCleared(const RunReport& report);

// Makes the saved stage order `order` (0..41) before the first scene wakes, starting the
// persistent managers that keep it.
void StartAtStageOrder(int order);
