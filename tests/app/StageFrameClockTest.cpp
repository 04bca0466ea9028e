// Real time turned into whole fixed frames: the rest of a frame is carried, a long stall is
// let go, and a clock that goes back or is not finite owes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/StageFrameClock.h"

namespace {

constexpr double Frame = 1.0 / 60;

TEST(StageFrameClock, TurnsRealTimeIntoWholeFramesAndCarriesTheRest) {
  struct Case {
    const char* what;
    std::vector<double> times;  // s, after a restart at 0
    std::vector<int> due;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"one frame each", {Frame, 2 * Frame, 3 * Frame}, {1, 1, 1}},
      {"too soon, then the frame", {0.01, Frame}, {0, 1}},
      {"a slow frame is made up", {0.05, 0.06}, {3, 0}},
      {"the rest is carried", {0.025, 0.05}, {1, 2}},
      {"a stall longer than the limit is let go",
       {2.0, 2.0 + Frame},
       {static_cast<int>(StageFrameClock::MaxOwedSeconds * 60 + 1e-6), 1}},
      {"a clock that goes back owes nothing", {0.02, -5, -5 + Frame}, {1, 0, 1}},
      {"a clock that is not finite owes nothing", {inf, Frame}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageFrameClock clock;
    clock.Restart(0);
    std::vector<int> due;
    for (double t : c.times) due.push_back(clock.Due(t, Frame));
    EXPECT_EQ(due, c.due);
  }
}

TEST(StageFrameClock, WaitsTheRestOfAFrame) {
  StageFrameClock clock;
  clock.Restart(1);
  EXPECT_EQ(clock.Due(1.01, Frame), 0);
  EXPECT_NEAR(clock.WaitSeconds(Frame), Frame - 0.01, 1e-12);
  EXPECT_EQ(clock.Due(1 + Frame, Frame), 1);
}

}  // namespace
