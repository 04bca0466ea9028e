#pragma once
// The one seeded random source of the game. The same seed gives the same sequence on every
// platform and build (no standard-library distributions).
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // The seed that puts the source back where it is now: Seed(CurrentSeed()) continues the
  // same sequence (a replay starts a run's draws exactly where its recording started them).
  static uint64_t CurrentSeed();
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [min, max].
  static float Range(float min, float max);
  // Uniform float in [0, 1].
  static float Value();
  static uint64_t NextBits();
};

}  // namespace engine
