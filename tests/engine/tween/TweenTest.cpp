/*
 * Checks a single Tween through its whole life: start, easing, delay, loops, pausing, killing and
 * completion. The tests tween a plain float through a getter and a setter, advance the Runtime
 * with Frames, and compare the float and the callback counts with values worked out by hand.
 * Frames last 0.125 s unless a test passes another length. Several tests run on well past the end
 * to show that a finished or dead tween writes nothing more.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class TweenTest : public TweenFixture {
 protected:
  // A tween of `value` to `end` bound to `target`.
  Tween FloatTo(float end, float duration, Object* target = nullptr) {
    // The start is read through the getter, not passed in, so a test sets `value` beforehand to
    // choose where the tween begins.
    return Tween::Float(
        target, [this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  float value = 0;
};

TEST_F(TweenTest, ReachesItsEndExactlyAndCompletesOnce) {
  int completed = 0;
  Tween t = FloatTo(10, 1).SetEasing(Easing::Linear).OnCompleted([&] { ++completed; });
  Frames(4);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_TRUE(t.IsActive());
  Frames(4);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsActive());
  // A value the tween would not leave behind: if it still wrote after completing, the 3 would be
  // overwritten.
  value = 3;
  Frames(4);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(TweenSystem::Installed().RunningCount(), 0u);
}

TEST_F(TweenTest, DefaultEasingIsOutQuad) {
  value = 2;
  FloatTo(6, 1);
  Frames(4);
  // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way with this easing, so 2 becomes 5.
  EXPECT_FLOAT_EQ(value, 2 + 4 * 0.75f);
}

TEST_F(TweenTest, CompletesOnTheFrameItsDurationIsReachedAtSixtyFramesPerSecond) {
  uint64_t doneAt = 0;
  FloatTo(1, 1).OnCompleted([&] { doneAt = Time::FrameCount(); });
  // 1/60 has no exact binary form, so sixty of them may not add up to exactly 1. Completion must
  // still fall on frame 60, not 61. The extra frames let a late completion be recorded instead of
  // missed.
  Frames(120, 1.0 / 60);
  EXPECT_EQ(doneAt, 60u);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenTheDelayEnds) {
  value = 0;
  FloatTo(10, 1).SetDelay(0.5f).SetEasing(Easing::Linear);
  Frames(3);
  EXPECT_EQ(value, 0);
  value = 2;  // changed while the tween waits: it starts from here
  // The fourth frame uses up the delay exactly and leaves no time for the tween itself, so the
  // value does not move yet. From 2, half the duration then gives 2 + 8 / 2 = 6.
  Frames(1);
  EXPECT_FLOAT_EQ(value, 2);
  Frames(4);
  EXPECT_FLOAT_EQ(value, 6);
  Frames(4);
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, OnUpdateRunsAfterEveryChange) {
  std::vector<float> seen;
  FloatTo(1, 0.5f).SetEasing(Easing::Linear).OnUpdated([&] { seen.push_back(value); });
  // Two frames more than the tween needs; the update callback must stay silent in them.
  Frames(6);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
}

// One row of the loop table. `loops` counts passes, the first included, so 2 means two passes and
// not two repeats.
struct LoopCase {
  LoopMode mode;
  int loops;
  std::vector<float> values;  // after each frame of 0.25 s, tween 0 -> 1 over 0.5 s, linear
  bool completes;
};

TEST_F(TweenTest, LoopsRestartOrTurnBackAndStopAfterTheirCount) {
  // Six frames of 0.25 s make 1.5 s, or three passes of 0.5 s. Two passes therefore end at frame 4
  // and hold, three end on the last frame, and endless ones are still running. An even number of
  // back and forth passes ends at the start value.
  const LoopCase cases[] = {
      {LoopMode::Restart, 2, {0.5f, 1, 0.5f, 1, 1, 1}, true},
      {LoopMode::BackAndForth, 2, {0.5f, 1, 0.5f, 0, 0, 0}, true},
      {LoopMode::BackAndForth, 3, {0.5f, 1, 0.5f, 0, 0.5f, 1}, true},
      {LoopMode::BackAndForth, Tween::Forever, {0.5f, 1, 0.5f, 0, 0.5f, 1}, false},
      {LoopMode::Restart, Tween::Forever, {0.5f, 1, 0.5f, 1, 0.5f, 1}, false},
  };
  for (const LoopCase& c : cases) {
    value = 0;
    int completed = 0;
    Tween t = FloatTo(1, 0.5f).SetEasing(Easing::Linear).SetLoops(c.loops, c.mode).OnCompleted([&] {
      ++completed;
    });
    std::vector<float> seen;
    for (size_t i = 0; i < c.values.size(); ++i) {
      Frames(1, 0.25);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.values) << "loops " << c.loops;
    EXPECT_EQ(completed, c.completes ? 1 : 0) << "loops " << c.loops;
    EXPECT_EQ(t.IsActive(), !c.completes);
    // An endless tween would go on writing `value` during the next case, and its callback refers
    // to a counter that goes out of scope here.
    t.Kill();
  }
}

TEST_F(TweenTest, RestartLoopWhoseBoundaryFallsInsideAFrameContinuesFromTheStart) {
  FloatTo(1, 0.4f).SetEasing(Easing::Linear).SetLoops(Tween::Forever);
  Frames(1, 0.25);
  Frames(1, 0.25);  // 0.5 s: 0.1 s into the second pass
  // 0.1 s of a 0.4 s pass is a quarter. Starting the new pass at the frame's edge instead would
  // lose that time and give 0.
  EXPECT_NEAR(value, 0.25f, 1e-5);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsStoppedAndScaledOneWaits) {
  float scaled = 0;
  Tween::Float(
      nullptr, [&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
  FloatTo(1, 0.5f).SetUnscaled();
  Time::SetTimeScale(0);
  Frames(4);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(scaled, 0);
  // At half speed four frames add 0.25 s of the 0.5 s duration. This tween keeps the default
  // easing, so half the time gives 0.75.
  Time::SetTimeScale(0.5f);
  Frames(4);  // 0.25 s of scaled time: half way
  EXPECT_FLOAT_EQ(scaled, 0.75f);
}

TEST_F(TweenTest, FixedStepTweenMovesOnlyWithPhysicsStepsByTheirLength) {
  float framed = 0;
  Tween::Float(
      nullptr, [&] { return framed; }, [&](float v) { framed = v; }, 1, 1)
      .SetEasing(Easing::Linear);
  Tween fixed = FloatTo(1, 1).SetEasing(Easing::Linear).SetFixedStep();
  Frames(1, 0.01);  // no physics step yet
  EXPECT_EQ(value, 0);
  EXPECT_NEAR(framed, 0.01f, 1e-6);
  Frames(1, 0.03);  // 0.04 s in all: two steps
  EXPECT_NEAR(value, 2 * Clock::FixedStep, 1e-6);
  EXPECT_NEAR(framed, 0.04f, 1e-6);
  fixed.Pause();
  // Physics goes on stepping while the tween is paused, and that step must not be made up later.
  Frames(1, 0.02);
  EXPECT_NEAR(value, 2 * Clock::FixedStep, 1e-6);
  fixed.Play();
  // These 48 steps and the two before the pause make 50, which is the full duration. The paused
  // step does not count.
  Frames(48, 0.02);
  EXPECT_NEAR(value, 50 * Clock::FixedStep, 1e-5);
  EXPECT_TRUE(fixed.IsComplete());
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
  GameObject* panel = GameObject::Create("Panel");
  bool completed = false;
  Tween t = FloatTo(8, 1, panel).SetEasing(Easing::Linear).OnCompleted([&] { completed = true; });
  Frames(2);
  EXPECT_FLOAT_EQ(value, 2);
  GameObject::Destroy(panel);
  // Checked before another frame runs: the handle is dead as soon as its target is destroyed.
  EXPECT_FALSE(t.IsActive());
  Frames(10);
  EXPECT_FLOAT_EQ(value, 2);
  EXPECT_FALSE(completed);
  EXPECT_EQ(TweenSystem::Installed().RunningCount(), 0u);
}

TEST_F(TweenTest, DiesWithATargetComponentOrTheTargetsParent) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", &parent->GetTransform());
  // The target is a component of the child, while only the parent is destroyed, so the tween's
  // death has to follow from both links. One frame in, the value is 8 / 8 = 1.
  FloatTo(8, 1, &child->GetTransform()).SetEasing(Easing::Linear);
  Frames(1);
  GameObject::Destroy(parent);
  Frames(3);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesFirst) {
  float other = 0;
  int completed = 0;
  Tween stopped = FloatTo(8, 1).SetEasing(Easing::Linear).OnCompleted([&] { ++completed; });
  Tween finished = Tween::Float(
                       nullptr, [&] { return other; }, [&](float v) { other = v; }, 8, 1)
                       .OnCompleted([&] { ++completed; });
  Frames(2);
  stopped.Kill();
  // Jumps to the end and runs the completion callback before returning, since the checks follow
  // with no frame between.
  finished.Kill(true);
  EXPECT_FLOAT_EQ(value, 2);
  EXPECT_FLOAT_EQ(other, 8);
  EXPECT_EQ(completed, 1);
  Frames(10);
  EXPECT_FLOAT_EQ(value, 2);
  EXPECT_EQ(completed, 1);
  // Completing a tween that is already done must not run its callback a second time.
  finished.Kill(true);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillWithCompleteOfAnEndlessLoopLeavesTheEndValue) {
  bool completed = false;
  Tween t = FloatTo(4, 1).SetLoops(Tween::Forever, LoopMode::BackAndForth).OnCompleted([&] {
    completed = true;
  });
  Frames(3);
  // An endless loop has no last pass to finish, so the end value itself is used, whichever way the
  // tween was moving.
  t.Kill(true);
  EXPECT_EQ(value, 4);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, PausedTweenHoldsItsPlace) {
  Tween t = FloatTo(1, 1).SetEasing(Easing::Linear);
  Frames(2);
  t.Pause();
  Frames(4);
  // Two frames of 0.125 s count and the four paused ones do not.
  EXPECT_FLOAT_EQ(value, 0.25f);
  t.Play();
  Frames(2);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, TweenMadeInACompletionCallbackStartsNextFrame) {
  std::vector<float> seen;
  FloatTo(1, 0.25f).SetEasing(Easing::Linear).OnCompleted([&] {
    // Created during frame 2, when the value has just reached 1. Were it stepped in that same
    // frame, the second entry would already be below 1.
    FloatTo(0, 0.25f).SetEasing(Easing::Linear);
  });
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    seen.push_back(value);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.5f, 0}));
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnItsFirstStep) {
  bool completed = false;
  FloatTo(5, 0).OnCompleted([&] { completed = true; });
  // Creating the tween writes nothing, even with no duration; the jump waits for the first frame.
  EXPECT_EQ(value, 0);
  Frames(1);
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ColourAndValueFormsInterpolateTheirEnds) {
  Color c(0, 0, 0, 0);
  Tween::Colour(
      nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 1), 1)
      .SetEasing(Easing::Linear);
  std::vector<float> values;
  // This form takes its start as an argument and has no getter. Half way from 10 to 20 is 15.
  Tween::Value(nullptr, 10, 20, 1, [&](float v) { values.push_back(v); }).SetEasing(Easing::Linear);
  Frames(4);
  EXPECT_EQ(c, Color(0.5f, 0.25f, 0, 0.5f));
  EXPECT_FLOAT_EQ(values.back(), 15);
}

TEST_F(TweenTest, EmptyHandleIgnoresEveryCall) {
  Tween t;
  // The setters can still be chained on a handle that has no tween behind it.
  t.SetEasing(Easing::Linear).SetLoops(2).OnCompleted([] {});
  t.Kill(true);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsComplete());
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenStillEnds) {
  int errors = 0;
  // The sink counts into a local variable, so it is removed again before the test returns.
  const int sink = Log::AddSink([&](LogLevel level, const std::string&) {
    if (level == LogLevel::Error) ++errors;
  });
  FloatTo(10, 0.5f).OnUpdated([] { throw std::runtime_error("update failed"); }).OnCompleted([] {
    throw std::runtime_error("completion failed");
  });
  // The tween lasts four of these frames. Each update throws and is logged, yet the value moves on
  // to its end and the completion callback still runs.
  Frames(8);
  Log::RemoveSink(sink);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(errors, 5);  // four updates, one completion
  EXPECT_EQ(TweenSystem::Installed().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
