/*
 * Plays sequences of tweens, waits and calls against a running Runtime and checks what they do
 * frame by frame. Each test builds its steps from tweens on plain floats, moves time on with
 * Frames in steps of 0.125 s, then reads the floats or a log filled by callbacks. The durations
 * are multiples of that step, so expected values can be worked out by counting frames. Later tests
 * cover clocks, endless items, killing and the death of a target.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class SequenceTest : public TweenFixture {
 protected:
  // The lambdas keep a reference to the caller's float, so it must live as long as the tween may
  // still run. The null target ties the tween to no object.
  Tween Linear(float& v, float end, float duration) {
    return Tween::Float(
               nullptr, [&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEasing(Easing::Linear);
  }
  float a = 0, b = 0;
};

TEST_F(SequenceTest, AppendedStepsRunOneAfterAnotherEachFromThePreviousEnd) {
  // Pop-in: 1.5 over 0.25 s, 0.5 over 0.5 s, 1 over 0.25 s.
  Sequence pop = Sequence::Create();
  // Two frames climb from 0 to 1.5, four fall by 0.25 each to 0.5, and two rise to 1. The ninth
  // frame shows that the last value holds.
  pop.Append(Linear(a, 1.5f, 0.25f)).Append(Linear(a, 0.5f, 0.5f)).Append(Linear(a, 1, 0.25f));
  EXPECT_FLOAT_EQ(pop.TotalDuration(), 1);
  std::vector<float> seen;
  for (int i = 0; i < 9; ++i) {
    Frames(1);
    seen.push_back(a);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.75f, 1.5f, 1.25f, 1, 0.75f, 0.5f, 0.75f, 1, 1}));
  EXPECT_TRUE(pop.IsComplete());
  EXPECT_EQ(TweenSystem::Installed().RunningCount(), 0u);
}

TEST_F(SequenceTest, JoinedTweenStartsWithTheLastAppendedOne) {
  Sequence s = Sequence::Create();
  // Timeline: a rises from 0 to 0.5 s, the wait lasts until 0.75 s, then a falls until 1 s while b
  // runs from 0.75 to 1.25 s. The joined tween outlasts its partner and so sets the total.
  s.Append(Linear(a, 1, 0.5f))
      .AppendWait(0.25f)
      .Append(Linear(a, 0, 0.25f))
      .Join(Linear(b, 1, 0.5f));
  Frames(4);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  Frames(3);  // 0.875 s: the second pair is 0.125 s in
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_FLOAT_EQ(s.TotalDuration(), 1.25f);
}

TEST_F(SequenceTest, CallsAndItemCompletionsRunAtTheirTimes) {
  std::vector<std::string> log;
  auto at = [&](const char* what) {
    log.push_back(std::string(what) + "@" + std::to_string(Time::FrameCount()));
  };
  Sequence s = Sequence::Create();
  // The call at time zero waits for the first frame; it does not run while the sequence is being
  // built. The wait ends at 0.25 + 0.5 = 0.75 s, which is frame 6.
  s.AppendCall([&] { at("begin"); })
      .Append(Linear(a, 1, 0.25f).OnCompleted([&] { at("first"); }))
      .AppendWait(0.5f)
      .AppendCall([&] { at("after-wait"); })
      .Join(Linear(b, 1, 0.25f).OnCompleted([&] { at("joined"); }));
  s.OnCompleted([&] { at("sequence"); });
  // Twice the needed six frames, so a callback that ran again would show up in the log.
  Frames(12);
  // Join places its tween with the last tween (the first one), not with the call.
  EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "first@2", "joined@2", "after-wait@6",
                                           "sequence@6"}));
}

TEST_F(SequenceTest, RestartLoopReplaysFromTheOriginalStartValues) {
  std::vector<int> calls;
  Sequence s = Sequence::Create();
  s.Append(Linear(a, 2, 0.25f)).Append(Linear(a, 4, 0.25f)).AppendCall([&] {
    calls.push_back(static_cast<int>(Time::FrameCount()));
  });
  // The second pass must begin at 0 again. Had the first tween read its start anew, it would run
  // from 4 down to 2 and give 3, 2 instead of 1, 2. The call at 0.5 s runs once per pass, on
  // frames 4 and 8.
  s.SetLoops(2);
  std::vector<float> seen;
  for (int i = 0; i < 9; ++i) {
    Frames(1);
    seen.push_back(a);
  }
  EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4, 1, 2, 3, 4, 4}));
  EXPECT_EQ(calls, (std::vector<int>{4, 8}));
}

TEST_F(SequenceTest, BackAndForthSequencePlaysItsStepsInReverse) {
  Sequence s = Sequence::Create();
  s.Append(Linear(a, 2, 0.25f)).Append(Linear(a, 4, 0.25f));
  // Two passes mean one forward and one back, so the sequence ends at the start value 0, not at 4.
  s.SetLoops(2, LoopMode::BackAndForth);
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    seen.push_back(a);
  }
  EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4, 3, 2, 1, 0}));
}

TEST_F(SequenceTest, RunsOnItsOwnClockWhateverTheItemsSay) {
  Sequence s = Sequence::Create();
  s.Append(Linear(a, 1, 0.5f).SetUnscaled()).SetUnscaled();
  Linear(b, 1, 0.5f);
  Sequence scaled = Sequence::Create();
  float c = 0;
  // The reverse case: the item asks for unscaled time but its sequence runs on scaled time, so c
  // must stay at 0.
  scaled.Append(Linear(c, 1, 0.5f).SetUnscaled());
  Time::SetTimeScale(0);
  Frames(2);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
}

TEST_F(SequenceTest, ItemWithEndlessLoopsKeepsTheSequenceRunning) {
  Sequence s = Sequence::Create();
  s.Append(Linear(a, 1, 0.25f))
      .Append(Linear(b, 1, 0.25f).SetLoops(Tween::Forever, LoopMode::BackAndForth));
  // 5 s in all: b has run for 4.75 s, which is 19 passes of 0.25 s, and so stands at 1. The next
  // frame is half way through the pass back, at 0.5.
  Frames(40);
  EXPECT_EQ(a, 1);
  EXPECT_TRUE(s.IsActive());
  Frames(1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  s.Kill(true);
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, KilledWhereItIsOrCompletedWithEveryStepAndCall) {
  int calls = 0;
  Sequence stopped = Sequence::Create();
  stopped.Append(Linear(a, 1, 0.5f)).AppendCall([&] { ++calls; });
  Sequence finished = Sequence::Create();
  finished.Append(Linear(b, 1, 0.5f)).Append(Linear(b, 3, 0.5f)).AppendCall([&] { ++calls; });
  Frames(2);
  stopped.Kill();
  // Finishing at 0.25 s still goes through both steps, so b lands on 3 rather than 1, and the call
  // runs. The plain Kill above leaves a at 0.5 and runs no call, hence a count of one.
  finished.Kill(true);
  Frames(8);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, DiesWithItsTarget) {
  GameObject* panel = GameObject::Create("Panel");
  bool called = false;
  Sequence s = Sequence::Create(panel);
  s.Append(Linear(a, 1, 0.5f)).AppendCall([&] { called = true; });
  Frames(2);
  GameObject::Destroy(panel);
  // Long enough for the rest of the sequence, had it lived on.
  Frames(4);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FALSE(called);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ItemWhoseTargetDiesIsSkippedAndTheRestGoesOn) {
  GameObject* label = GameObject::Create("Label");
  Sequence s = Sequence::Create();
  s.Append(Tween::Float(
               label, [&] { return a; }, [&](float v) { a = v; }, 1, 0.5f)
               .SetEasing(Easing::Linear))
      .Join(Linear(b, 1, 0.5f));
  Frames(2);
  GameObject::Destroy(label);
  // The joined b still needs these two frames; a stays at the half it had reached when its label
  // was destroyed.
  Frames(2);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(s.IsComplete());
}

}  // namespace
}  // namespace engine
