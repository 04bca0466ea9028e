#pragma once
// How the app paces frames for a stage run, and the seed the next run starts from.
//
// lockstep: while a stage runs, every frame advances the game by the same fixed time (the
// app's 1/fps, and in a window waits out the rest of the frame), so that the run plays the
// same, bit for bit, when its replay is played again, in a window or headless.
// nextSeed: a replay that is to be played seeds the random source at the start of the next
// game scene with the seed its recording started from.
#include <cstdint>
#include <optional>

struct RunPacing {
  static inline bool lockstep = false;
  static inline std::optional<uint64_t> nextSeed;
};
