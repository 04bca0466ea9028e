// Whole scripted runs on the flip sandbox, headless at 60 frames per second, deterministic.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/stages/FlipSandbox.h"
#include "content/stages/FlipTrial.h"
#include "content/stages/TimingGrid.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {

// Opening 0.45 s later than the shipped timing: the tuck held to the ground, the body falls back.
FlipTiming LateOpeningTiming() {
  FlipTiming t;
  // Only the release moves; the tuck and the jump keep the default times, the same ones that land
  // in AWellTimedBackflipLandsUprightPassesThePoseCheckAndScores.
  t.openAt += 0.45;
  return t;
}

class WholeRun : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetConsoleEnabled(false); }
  // GoogleTest calls this even when an ASSERT ended the test early, so the console comes back on
  // for whatever test runs next.
  void TearDown() override { engine::Log::SetConsoleEnabled(true); }
};

// The shape of the shipped jumps: off the ground from take-off to the first touchdown of the
// feet, the head well clear of the platform while upside down, and a landing that stands
// upright with nearly straight knees.
struct Shape {
  JumpStyle style;
  const char* name;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages; without it a
// Shape would show as raw bytes.
void PrintTo(const Shape& s, std::ostream* out) {
  *out << s.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from WholeRun.
class ShippedJump : public WholeRun, public ::testing::WithParamInterface<Shape> {};

// The mass of the left foot at the end of a run: 1000 kg once it has planted.
float FootMassAtTheEnd(const FlipTiming& timing, FlipTrialSettings settings) {
  // Each frame overwrites the value, so the last frame's mass is what remains. If no frame were
  // reported it would stay 0, which matches neither the planted 1000 nor the unplanted 1.
  float mass = 0;
  // The settings came in by value, so the caller's own onFrame is left alone, and the captured
  // local outlives the run.
  settings.onFrame = [&](const PlayerViewModel& p, uint64_t) { mass = p.foot_rb_L->Mass(); };
  RunFlipTrial(timing, settings);
  return mass;
}

TEST_P(ShippedJump, FliesClearOfEverythingAndLandsStandingUpright) {
  FlipTrialSettings settings;
  settings.style = GetParam().style;
  const FlipOutcome o = RunFlipTrial(WellTimed(settings.style), settings);
  // This flies the jump a second time. It speaks for the outcome above only because equal timings
  // give equal runs.
  EXPECT_EQ(FootMassAtTheEnd(WellTimed(settings.style), settings), 1000) << "planted";
  ASSERT_TRUE(o.Landed()) << "pose " << o.head << " / " << o.rightFoot << " / " << o.leftFoot;
  EXPECT_GE(o.airTime, 0.55f) << "s from take-off to the first touchdown";
  // The clearance is empty when the body was never inverted in flight, so this has to stop the
  // test before the value is read below.
  ASSERT_TRUE(o.headClearance.has_value()) << "the body was never upside down in the air";
  EXPECT_GE(*o.headClearance, 0.25f) << "m between the head and the platform, inverted";
  EXPECT_EQ(o.contactsInFlight, 0) << "touches of parts other than the feet in flight";
  EXPECT_LE(o.torsoLean, 25.f) << "degrees from vertical at the end";
  EXPECT_LE(o.kneeBend, 30.f) << "degrees of the more bent knee at the end";
}

INSTANTIATE_TEST_SUITE_P(BothStyles, ShippedJump,
                         ::testing::Values(Shape{JumpStyle::Backflip, "backflip"},
                                           Shape{JumpStyle::Gainer, "gainer"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeRun, HoldingTheTuckToTheLandingNeverLands) {
  for (JumpStyle style : {JumpStyle::Backflip, JumpStyle::Gainer}) {
    FlipTrialSettings settings;
    settings.style = style;
    // Moving the tuck up to 0.1 s either way shows that the failure comes from holding it, not
    // from one unlucky moment. Two styles by five shifts make ten timings, each flown twice.
    for (double shift : {-0.1, -0.05, 0.0, 0.05, 0.1}) {
      FlipTiming t = WellTimed(style);
      t.tuckAt += shift;
      // A time of -1 leaves the release out, so the tuck is held for the whole run.
      t.openAt = -1;
      const FlipOutcome o = RunFlipTrial(t, settings);
      EXPECT_FALSE(o.Landed()) << (style == JumpStyle::Gainer ? "gainer" : "backflip")
                               << ", tuck at " << t.tuckAt << " s held";
      EXPECT_EQ(FootMassAtTheEnd(t, settings), 1) << "a tucked body does not plant";
    }
  }
}

TEST_F(WholeRun, AfterTheRunTheRestingBodyFallsAsleep) {
  FlipTrialSettings settings;
  // The run has to go on past its end, or there would be no frames in which to watch the body
  // settle. The 16 s limit must cover the jump and the wait for sleep.
  settings.stopAtEnd = false;
  settings.maxSeconds = 16;
  uint64_t endedAt = 0, allAsleepAt = 0;
  settings.onFrame = [&](const PlayerViewModel& p, uint64_t frame) {
    // Keeps the first frame at which the run had ended. Frame 0 doubles as "not yet", and the
    // model is checked for null before it is read.
    if (!endedAt && p.GetModel() && RunHasEnded(*p.GetModel())) endedAt = frame;
    bool asleep = true;
    for (const engine::Rigidbody* part : p.Owner().GetComponentsInChildren<engine::Rigidbody>())
      asleep = asleep && part->IsSleeping();
    if (asleep && !allAsleepAt) allAsleepAt = frame;
    // One waking part cancels the record, so the frame kept is the start of the last unbroken
    // stretch in which all parts slept.
    if (!asleep) allAsleepAt = 0;
  };
  ASSERT_TRUE(RunFlipTrial(FlipTiming{}, settings).Landed());
  ASSERT_NE(endedAt, 0u);
  ASSERT_NE(allAsleepAt, 0u) << "some part never slept";
  // Both frames are unsigned: a body asleep before the end would wrap to a huge difference and
  // fail too. The limit is 8 * 60 = 480 frames.
  EXPECT_LT(allAsleepAt - endedAt, 8u * 60) << "frames at 60 per second from the end to sleep";
}

TEST_F(WholeRun, AWellTimedBackflipLandsUprightPassesThePoseCheckAndScores) {
  const FlipOutcome o = RunFlipTrial(FlipTiming{});
  EXPECT_TRUE(o.isFinish);
  EXPECT_TRUE(o.isStop);
  EXPECT_TRUE(o.isCheckPose) << "pose " << o.head << " / " << o.rightFoot << " / " << o.leftFoot;
  EXPECT_FALSE(o.crashed);
  EXPECT_FALSE(o.isClear);
  EXPECT_EQ(o.flips, 1);
  // 100 for the flip plus 100 points per second of airtime, which runs at least 0.6 s.
  EXPECT_GE(o.score, 100 + 60);
}

TEST_F(WholeRun, AWellTimedGainerLandsAndPassesThePoseCheck) {
  FlipTrialSettings gainer;
  gainer.style = JumpStyle::Gainer;
  const FlipOutcome o = RunFlipTrial(WellTimed(JumpStyle::Gainer), gainer);
  EXPECT_TRUE(o.Landed()) << "pose " << o.head << " / " << o.rightFoot << " / " << o.leftFoot
                          << ", flips " << o.flips << (o.crashed ? ", crashed" : "");
  // The bound grows with the flips counted: one flip needs 160 points, two need 260. The 60 stands
  // for 0.6 s of airtime.
  EXPECT_GE(o.score, 100 * o.flips + 60);
}

TEST_F(WholeRun, TheSameTimingGivesTheSameRun) {
  const FlipOutcome a = RunFlipTrial(FlipTiming{});
  const FlipOutcome b = RunFlipTrial(FlipTiming{});
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.score, b.score);
  // Compared without a tolerance, so even a tiny drift between the two simulations shows.
  EXPECT_EQ(a.head, b.head);
}

TEST_F(WholeRun, HoldingTheTuckTooLongEndsOnTheBackAndFailsThePoseCheck) {
  const FlipOutcome o = RunFlipTrial(LateOpeningTiming());
  EXPECT_TRUE(o.isFinish);
  EXPECT_FALSE(o.crashed);
  // The flip still counts, so the failed landing is down to the pose alone.
  EXPECT_GE(o.flips, 1);
  EXPECT_FALSE(o.isCheckPose);
  // Both bands of the pose check want a head reading of 15 or more, so a negative one fits
  // neither.
  EXPECT_LT(o.head, 0) << "the head reads below zero lying on the back";
}

TEST_F(WholeRun, JumpingWithoutATuckDoesNotCountAFlip) {
  FlipTiming t;
  // Only the tuck is left out; the jump and the release keep their default times.
  t.tuckAt = -1;
  const FlipOutcome o = RunFlipTrial(t);
  EXPECT_EQ(o.flips, 0);
  EXPECT_FALSE(o.Landed());
}

}  // namespace
