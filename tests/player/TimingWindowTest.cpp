// How forgiving the jump is: over a 10 ms grid of the tuck and open-up timings around the
// shipped timing, the share that lands a counted backflip with the pose held, and the widest
// window of open-up releases and of jump releases that land. The figures are recorded as test
// properties (and printed); the centre must land.
#include <gtest/gtest.h>

#include <cstdio>

#include "content/stages/TimingGrid.h"
#include "engine/core/Log.h"

namespace {

TEST(TimingWindow, MeasuredOnATenMillisecondGridAroundTheShippedTiming) {
  engine::Log::SetConsoleEnabled(false);
  TimingGridSettings settings;
  settings.halfSpan = 10;
  ASSERT_TRUE(RunFlipTrial(settings.centre).Landed());
  const TimingGridResult r = MeasureTimingGrid(settings);
  engine::Log::SetConsoleEnabled(true);
  const int share = static_cast<int>(r.Share() * 1000 + 0.5);
  const int openMs = static_cast<int>(r.openWindow.Width() * 1000 + 0.5);
  const int jumpMs = static_cast<int>(r.jumpWindow.Width() * 1000 + 0.5);
  ::testing::Test::RecordProperty("share_permille", share);
  ::testing::Test::RecordProperty("open_window_ms", openMs);
  ::testing::Test::RecordProperty("jump_window_ms", jumpMs);
  std::printf("timing grid: %d of %d land (%.1f %%); open-up window %d ms; jump window %d ms\n",
              r.landed, r.trials, r.Share() * 100, openMs, jumpMs);
  EXPECT_GT(r.landed, 0);
  EXPECT_GE(openMs, 10) << "the shipped open-up timing lands";
}

}  // namespace
