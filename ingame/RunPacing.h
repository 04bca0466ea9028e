#pragma once
// How the app paces frames for a stage run, and the seed the next run starts from.
//
// Lockstep: while a stage runs (a RunRecorder lives), every frame advances the game by the
// same frameSeconds (the app's 1/fps; a window plays as many such frames as real time has
// passed, app/StageFrameClock.h), so that the run plays the same, bit for bit, when its replay
// is played again, in a window or headless.
// nextSeed: a replay that is to be played seeds the random source at the start of the next
// game scene with the seed its recording started from.
// StartRun: the physics steps of a run keep the same place among its frames wherever in a
// session it starts: when the game scene wakes, the clock's not yet stepped time is put where
// a fresh run has it at that point (one frame, less the steps it made).
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/Runtime.h"

struct RunPacing {
  static inline double frameSeconds = 1.0 / 60;
  static inline int liveRuns = 0;
  static inline std::optional<uint64_t> nextSeed;

  static bool Lockstep() { return liveRuns > 0; }
  static int FramesPerSecond() { return static_cast<int>(std::lround(1 / frameSeconds)); }

  static void StartRun() {
    engine::Clock& clock = engine::Runtime::Get().GetClock();
    double left = frameSeconds * clock.timeScale;  // as the frame loop counts it
    while (left + 1e-9 >= engine::Clock::FixedStep) left -= engine::Clock::FixedStep;
    clock.accumulator = left;
  }
};
