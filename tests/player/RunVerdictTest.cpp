// How a run went, as the lose card tells it: the turn at touchdown decides early, late or head
// first; a crash and a missing jump or tuck come before it; and the flight record unwraps the
// turn across the half-turn seam.
#include <gtest/gtest.h>

#include "player/FlightRecord.h"
#include "player/RunVerdict.h"

namespace {

TEST(RunVerdict, ReadsTheEndOfARun) {
  struct Case {
    const char* what;
    RunVerdictInput run;
    RunVerdict expected;
  };
  auto ended = [](int flips, float turn, bool pose = false) {
    return RunVerdictInput{.ended = true,
                           .jumped = true,
                           .tucked = true,
                           .poseHeld = pose,
                           .flips = flips,
                           .turnDegrees = turn};
  };
  RunVerdictInput crashed = ended(1, 360);
  crashed.crashed = true;
  RunVerdictInput neverTucked = ended(0, 120, true);
  neverTucked.tucked = false;
  RunVerdictInput heldDown = ended(1, 300);
  heldDown.tuckedAtTouchdown = true;
  RunVerdictInput standing = ended(0, 0);
  standing.jumped = false;
  const Case cases[] = {
      {"still going", {}, RunVerdict::Running},
      {"never jumped", standing, RunVerdict::NoJump},
      {"a flip landed with the pose held", ended(1, 350, true), RunVerdict::Landed},
      {"a crash, even at a whole turn", crashed, RunVerdict::Crashed},
      {"no press in the air, the pose held", neverTucked, RunVerdict::NoTuck},
      {"short of a whole turn", ended(1, 300), RunVerdict::OpenedEarly},
      {"past a whole turn", ended(1, 420), RunVerdict::OpenedLate},
      {"tucked but never came over", ended(0, 200), RunVerdict::HeadFirst},
      {"upside down after a flip and a half", ended(1, 540), RunVerdict::HeadFirst},
      {"a double landed short", ended(2, 690), RunVerdict::OpenedEarly},
      {"the tuck held to the ground", heldDown, RunVerdict::OpenedLate},
      {"120 degrees short is still early", ended(1, 240), RunVerdict::OpenedEarly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JudgeRun(c.run), c.expected) << RunVerdictName(JudgeRun(c.run));
  }
}

TEST(RunVerdict, TheFlightRecordUnwrapsTheTurnUntilTheTouchdown) {
  FlightRecord record;
  record.Begin(0, 0.02f);
  // A whole backward turn in 40-degree steps (crossing +-180), then touchdown, then more turn.
  float pitch = 0;
  for (int i = 0; i < 9; ++i, pitch += 40) {
    FlightRecord::Sample s;
    s.touching = i == 0;
    s.footTouching = i == 0;
    s.pitchDegrees = pitch > 180 ? pitch - 360 : pitch;
    record.Step(s);
  }
  EXPECT_NEAR(record.TurnAtTouchdown(), 320, 1e-3f);
  FlightRecord::Sample down;
  down.touching = down.footTouching = true;
  down.pitchDegrees = 0;
  record.Step(down);
  const float atTouchdown = record.TurnAtTouchdown();
  EXPECT_NEAR(atTouchdown, 360, 1e-3f);
  down.pitchDegrees = 90;
  record.Step(down);
  EXPECT_EQ(record.TurnAtTouchdown(), atTouchdown) << "the turn stops at the first touchdown";
}

}  // namespace
