// Whole scripted runs on the flip sandbox, headless at 60 frames per second, deterministic.
#include <gtest/gtest.h>

#include "content/stages/FlipTrial.h"
#include "content/stages/TimingGrid.h"
#include "engine/core/Log.h"

namespace {

// Opening 0.18 s later than the shipped timing: the body lands rotating and falls back.
FlipTiming LateOpeningTiming() {
  FlipTiming t;
  t.openAt += 0.18;
  return t;
}

class WholeRun : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetConsoleEnabled(false); }
  void TearDown() override { engine::Log::SetConsoleEnabled(true); }
};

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
  EXPECT_GE(o.score, 100 * o.flips + 60);
}

TEST_F(WholeRun, TheSameTimingGivesTheSameRun) {
  const FlipOutcome a = RunFlipTrial(FlipTiming{});
  const FlipOutcome b = RunFlipTrial(FlipTiming{});
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.head, b.head);
}

TEST_F(WholeRun, HoldingTheTuckTooLongEndsOnTheBackAndFailsThePoseCheck) {
  const FlipOutcome o = RunFlipTrial(LateOpeningTiming());
  EXPECT_TRUE(o.isFinish);
  EXPECT_FALSE(o.crashed);
  EXPECT_GE(o.flips, 1);
  EXPECT_FALSE(o.isCheckPose);
  EXPECT_LT(o.head, 0) << "the head reads below zero lying on the back";
}

TEST_F(WholeRun, JumpingWithoutATuckDoesNotCountAFlip) {
  FlipTiming t;
  t.tuckAt = -1;
  const FlipOutcome o = RunFlipTrial(t);
  EXPECT_EQ(o.flips, 0);
  EXPECT_FALSE(o.Landed());
}

}  // namespace
