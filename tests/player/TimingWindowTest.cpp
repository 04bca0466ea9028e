// How forgiving the jump is, for each jump style: over a 10 ms grid of the tuck and open-up
// timings around the shipped timing, the share that lands a counted flip with the pose held,
// and the widest window of open-up releases and of jump releases that land. The figures are
// recorded as test properties (and printed). The backflip, the game's main character, must
// keep a window of at least 120 ms for both releases, the gainer one of 60 ms. Every run of the
// grid ends well inside the trial's 12 s of game time, rested or not.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include "content/stages/TimingGrid.h"
#include "engine/core/Log.h"

namespace {

struct Case {
  JumpStyle style;
  const char* name;
  int minimumWindowMs;  // for the open-up and the jump release
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class TimingWindow : public ::testing::TestWithParam<Case> {};

TEST_P(TimingWindow, MeasuredOnATenMillisecondGridAroundTheShippedTiming) {
  const Case c = GetParam();
  engine::Log::SetConsoleEnabled(false);
  TimingGridSettings settings;
  settings.halfSpan = 10;
  settings.centre = WellTimed(c.style);
  settings.trial.style = c.style;
  ASSERT_TRUE(RunFlipTrial(settings.centre, settings.trial).Landed());
  const TimingGridResult r = MeasureTimingGrid(settings);
  engine::Log::SetConsoleEnabled(true);
  const int share = static_cast<int>(r.Share() * 1000 + 0.5);
  const int openMs = static_cast<int>(r.openWindow.Width() * 1000 + 0.5);
  const int jumpMs = static_cast<int>(r.jumpWindow.Width() * 1000 + 0.5);
  ::testing::Test::RecordProperty("share_permille", share);
  ::testing::Test::RecordProperty("open_window_ms", openMs);
  ::testing::Test::RecordProperty("jump_window_ms", jumpMs);
  std::printf(
      "%s timing grid: %d of %d land (%.1f %%); open-up window %d ms (%.2f-%.2f s); "
      "jump window %d ms (%.2f-%.2f s)\n",
      c.name, r.landed, r.trials, r.Share() * 100, openMs, r.openWindow.from, r.openWindow.to,
      jumpMs, r.jumpWindow.from, r.jumpWindow.to);
  EXPECT_GE(openMs, c.minimumWindowMs);
  EXPECT_GE(jumpMs, c.minimumWindowMs);
  EXPECT_EQ(r.unfinished, 0) << "every run of the grid finishes";
}

INSTANTIATE_TEST_SUITE_P(BothStyles, TimingWindow,
                         ::testing::Values(Case{JumpStyle::Backflip, "backflip", 120},
                                           Case{JumpStyle::Gainer, "gainer", 60}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
