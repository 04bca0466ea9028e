#pragma once
// Timings as new players press them: a squat held for a while, a tuck pressed some time after
// the jump and held for a while, each drawn at random within a range. A fixed seed gives the
// same tries every time, so the share of a stage they clear is a figure that can be compared
// from one build to the next.
#include <cstdint>
#include <vector>

#include "content/stages/FlipTrial.h"

struct TimingSpread {
  struct Range {
    double from = 0, to = 0;  // s
  };
  Range squatPressAt{0.5, 1.5};  // the first press, on the frame clock (s)
  Range squatHeld{0.3, 0.75};    // from the squat's press to the jump (s)
  Range tuckAfter{0.2, 0.8};     // from the jump to the tuck's press (s)
  Range tuckHeld{0.2, 0.9};      // from the tuck's press to the open-up (s)
  bool tucks = true;             // false: jumps that never press in the air

  // What people do on a first try.
  static TimingSpread FirstTries();
  // A wider spread: squat 0.2..1.0 s, tuck after 0.1..1.0 s, held 0.1..1.2 s.
  static TimingSpread Wide();
  // Jumps that never tuck, the squat held as on a first try.
  static TimingSpread NeverTucks();

  // `count` tries drawn uniformly within the ranges from `seed`.
  std::vector<FlipTiming> Draw(int count, uint64_t seed) const;
};
