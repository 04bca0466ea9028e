#pragma once
// --bot: searches press/release timings of the flip sandbox for a landing. With a seed it
// plays seeded random timings headless (each a fresh deterministic run), keeps the landing with
// the highest score, and answers it with the scripted input that plays it (--input FILE).
#include <cstdint>
#include <string>

#include "content/stages/FlipTrial.h"

class FlipBot {
 public:
  struct Options {
    uint64_t seed = 1;
    int trials = 300;
    JumpStyle style = JumpStyle::Backflip;
  };
  struct Result {
    FlipTiming timing{};
    FlipOutcome outcome{};
    bool found = false;  // some timing landed
    int trials = 0;
    int landed = 0;
  };

  static Result Search(const Options& options);
  // One timing a person would try, drawn from the game's random source.
  static FlipTiming RandomTiming();
  // One JSON line: the best timing (s), its outcome and the share that landed.
  static std::string ToJson(const Result& result);
};
