/*
 * Turns ranges of press timings into repeatable simulated flips: Draw samples a start and three
 * durations, adding each duration to the moment before it.
 */
#include "content/stages/TimingSpread.h"

#include <random>

TimingSpread TimingSpread::FirstTries() {
  return {};
}

TimingSpread TimingSpread::Wide() {
  TimingSpread s;
  s.squatHeld = {0.2, 1.0};
  s.tuckAfter = {0.1, 1.0};
  s.tuckHeld = {0.1, 1.2};
  return s;
}

TimingSpread TimingSpread::NeverTucks() {
  TimingSpread s;
  s.tucks = false;
  return s;
}

std::vector<FlipTiming> TimingSpread::Draw(int count, uint64_t seed) const {
  // A generator of its own: the game's random source is reseeded by every run.
  std::mt19937_64 random(seed);
  auto in = [&random](Range r) {
    return std::uniform_real_distribution<double>(r.from, r.to)(random);
  };
  std::vector<FlipTiming> tries;
  for (int i = 0; i < count; ++i) {
    FlipTiming t;
    t.squatAt = in(squatPressAt);
    t.releaseAt = t.squatAt + in(squatHeld);
    t.tuckAt = t.releaseAt + in(tuckAfter);
    t.openAt = t.tuckAt + in(tuckHeld);
    // The tuck durations are drawn even when discarded, so one seed gives NeverTucks the same
    // squat presses and releases as FirstTries.
    if (!tucks) t.tuckAt = t.openAt = -1;
    tries.push_back(t);
  }
  return tries;
}
