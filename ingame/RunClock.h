#pragma once
// The clock a replay's times are written on (ingame/RunReplay.h): seconds since the start of
// a fresh `quorbelin --scene GameScene` run, in which the game scene's first frame is the
// app's second. A scene that starts later in a session counts the same way from its own first
// frame, on scaled time, so a pause in the middle of a run takes nothing from the replay.
#include "engine/core/Runtime.h"

class RunClock {
 public:
  // Call once per frame from an update; the first call starts the clock.
  double Now(int fps) {
    const double game = engine::Runtime::Get().GetClock().gameTime;
    if (!started_) {
      started_ = true;
      start_ = game;
    }
    return (game - start_) + FirstFrame / fps;
  }
  // Where an event seen on the frame at `now` is written: half a frame before it, so the
  // four decimals of a replay file can neither move it to the frame after nor the one before.
  static double Stamp(double now, int fps) { return now - 0.5 / fps; }
  // Whether an event written at `seconds` is due on the frame at `now`.
  static bool Due(double seconds, double now) { return seconds <= now + 1e-9; }

 private:
  static constexpr double FirstFrame = 2;  // frames
  bool started_ = false;
  double start_ = 0;
};
