#pragma once
// Measures how forgiving the flip is: plays the flip sandbox over a grid of timings around a
// centre timing (10 ms steps by default) and reports the share that land, and the widest
// window of one release timing that lands with the other timings fixed.
#include <functional>
#include <vector>

#include "content/stages/FlipTrial.h"

struct TimingWindow {
  double from = 0, to = 0;  // s on the frame clock: the first and the last landing sample
  double stepSeconds = 0.01;
  bool found = false;
  // s: the samples' span, each sample standing for one step.
  double Width() const { return found ? to - from + stepSeconds : 0; }
};

struct TimingGridResult {
  int trials = 0;
  int landed = 0;
  int unfinished = 0;  // runs of the grid still going when the trial's time limit cut them
  double Share() const { return trials ? static_cast<double>(landed) / trials : 0; }
  // Widest run of landing open-up releases (tuck fixed at the centre), and of landing jump
  // releases (the air timings moved along with it).
  TimingWindow openWindow;
  TimingWindow jumpWindow;
};

struct TimingGridSettings {
  FlipTiming centre{};
  double stepSeconds = 0.01;
  int halfSpan = 15;  // steps either side of the centre on each axis
  FlipTrialSettings trial{};
};

// The widest run of consecutive landing samples of `landsAt` over centre ± halfSpan steps.
TimingWindow WidestWindow(double centre, double stepSeconds, int halfSpan,
                          const std::function<bool(double)>& landsAt);

// The share over the tuck × open-up grid, plus both windows, on the flip sandbox.
TimingGridResult MeasureTimingGrid(const TimingGridSettings& settings);
// How one run of a grid went: whether it counts (lands, clears a stage) and whether it was over
// before its time limit.
struct GridRun {
  bool counts = false;
  bool ended = false;
};
// The same over any run: `play` plays one timing. The tuck × open-up grid spans centre ±
// halfSpan steps on both axes.
TimingGridResult MeasureTimingGrid(const FlipTiming& centre, double stepSeconds, int halfSpan,
                                   const std::function<GridRun(const FlipTiming&)>& play);
