#pragma once
// The game clock: scaled and unscaled time, the fixed step and the frame counter.
#include <cstdint>

namespace engine {

struct Clock {
  static constexpr double FixedStep = 0.02;           // seconds of scaled time per physics step
  static constexpr double MaxFrameDelta = 1.0 / 3.0;  // a longer frame is counted as this

  double timeScale = 1;
  double deltaTime = 0;          // scaled seconds of this frame (the fixed step inside one)
  double unscaledDeltaTime = 0;  // real seconds of this frame, capped at MaxFrameDelta
  double gameTime = 0;           // scaled seconds since start
  double fixedTime = 0;          // scaled seconds at the last fixed step
  double unscaledTime = 0;       // real seconds since start, as counted by frames
  double accumulator = 0;        // scaled seconds not yet stepped
  uint64_t frameCount = 0;
  uint64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

// Read access for game code (the clock of the running Runtime).
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return static_cast<float>(Clock::FixedStep); }
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float GameTime();
  static float UnscaledTime();
  // Wall-clock seconds since the process started (not frame-based).
  static double RealTime();
  static uint64_t FrameCount();
};

}  // namespace engine
