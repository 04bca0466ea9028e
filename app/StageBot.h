#pragma once
// --bot --stage-order N: searches press/release timings on stage order N, each played as the
// game plays it (RunStageTrial), and answers the best: a cleared run before any other, then
// the higher score. The first try is the shipped timing, the rest seeded random ones. While
// nothing clears it then searches coarse to fine: a coarse grid of first-try timings, then
// rounds around the best runs so far (a held pose before a higher score) with ever smaller
// steps.
#include <cstdint>
#include <string>
#include <vector>

#include "app/RunReport.h"
#include "content/stages/FlipTrial.h"

class StageBot {
 public:
  struct Options {
    uint64_t seed = 1;
    int trials = 60;
    int stageOrder = 0;
    bool refine = true;  // coarse to fine when the random tries clear nothing
  };
  struct Result {
    FlipTiming timing{};
    RunReport best{};
    bool found = false;  // some timing cleared the stage
    int trials = 0;
    int cleared = 0;
    std::vector<FlipTiming> clears;  // every timing that cleared, in the order tried
  };

  static Result Search(const Options& options);
  // One try after the first: a timing a person would try (FlipBot's), begun up to 3.5 s later
  // one time in three (a stage with moving props is played by waiting for the right moment).
  // Draws from the game's random source.
  static FlipTiming RandomTry();
  // One JSON line: found, trials, cleared, the best timing (s) and the input script that plays
  // it ("input": save it as a file for --input), then every --report field of the best run.
  static std::string ToJson(const Result& result);
};
