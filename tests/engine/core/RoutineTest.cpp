/*
 * Checks when routines started on a behaviour run, wait, resume and end. Each runs at once to its
 * first wait and is then resumed from inside Runtime::Frame, so the tests start routines, run a
 * number of frames and compare counters or time stamps. Most frames last 0.1 s, which makes the
 * expected counts easy to work out.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine::test {
namespace {

class Host : public Behaviour {};

struct Fixture : ::testing::Test {
  Runtime rt;
  // Members are initialised in the order of declaration, so rt has to stand above host: the object
  // is created in a runtime that already exists.
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) rt.Frame(dt);
  }
};

using RoutineTest = Fixture;

// The coroutine keeps the reference across its wait, so the vector must outlive the routine. The
// wait length is copied into it.
Routine Stamp(std::vector<float>& stamps, float wait) {
  stamps.push_back(Time::GameTime());
  co_await WaitSeconds{wait};
  stamps.push_back(Time::GameTime());
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndResumesWhenScaledTimeIsUp) {
  std::vector<float> stamps;
  host->StartRoutine(Stamp(stamps, 0.25f));
  ASSERT_EQ(stamps.size(), 1u);
  Frames(2);
  EXPECT_EQ(stamps.size(), 1u) << "0.2 s of 0.25 s";
  // The wait of 0.25 s ends inside the third frame, so the routine resumes at 0.3 s, the first
  // frame time past it.
  Frames(1);
  ASSERT_EQ(stamps.size(), 2u);
  EXPECT_NEAR(stamps[1], 0.3f, 1e-5);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroButRealWaitsGoOn) {
  bool scaledDone = false, realDone = false;
  // Captures live in the lambda object, not in the coroutine, so the lambda must stay alive until
  // its routine has ended. The same holds for the other routine lambdas with captures here.
  auto scaled = [&]() -> Routine {
    co_await WaitSeconds{0.1f};
    scaledDone = true;
  };
  auto real = [&]() -> Routine {
    co_await WaitRealSeconds{0.1f};
    realDone = true;
  };
  Time::SetTimeScale(0);
  host->StartRoutine(scaled());
  host->StartRoutine(real());
  Frames(5);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(realDone);
  Time::SetTimeScale(1);
  // One frame of 0.1 s is the whole scaled wait, as none of the five frames before counted towards
  // it.
  Frames(1);
  EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndResumesItsCaller) {
  std::vector<std::string> order;
  auto inner = [&]() -> Routine {
    order.push_back("inner start");
    co_await WaitFrame{};
    order.push_back("inner end");
  };
  auto outer = [&]() -> Routine {
    order.push_back("outer start");
    co_await inner();
    order.push_back("outer end");
  };
  host->StartRoutine(outer());
  EXPECT_EQ(order, (std::vector<std::string>{"outer start", "inner start"}));
  // One frame is enough for both ends: the caller goes on as soon as the inner routine finishes,
  // not a frame later.
  Frames(1);
  EXPECT_EQ(order,
            (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, WaitFrameWaitUntilAndStopping) {
  int frames = 0;
  bool flag = false, reached = false;
  auto counter = [&]() -> Routine {
    while (true) {
      ++frames;
      co_await WaitFrame{};
    }
  };
  auto waiter = [&]() -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    reached = true;
  };
  RoutineHandle h = host->StartRoutine(counter());
  host->StartRoutine(waiter());
  Frames(3);
  // Once at the start and once in each of three frames. The frame that sets reached makes it 5,
  // and stopping keeps it there.
  EXPECT_EQ(frames, 4);
  EXPECT_FALSE(reached);
  flag = true;
  Frames(1);
  EXPECT_TRUE(reached);
  host->StopRoutine(h);
  EXPECT_FALSE(h.IsRunning());
  Frames(2);
  EXPECT_EQ(frames, 5);
}

TEST_F(RoutineTest, RoutinesEndWhenTheOwnerIsDeactivatedOrDestroyed) {
  int ticks = 0;
  auto ticker = [&]() -> Routine {
    while (true) {
      ++ticks;
      co_await WaitFrame{};
    }
  };
  host->StartRoutine(ticker());
  Frames(1);
  host->Owner().SetActive(false);
  Frames(2);
  // Once at the start and once in the first frame; deactivation ended the routine.
  EXPECT_EQ(ticks, 2);
  host->Owner().SetActive(true);
  // Activating the owner does not revive the old routine, so a new one is started. It adds one
  // tick now and one in the next frame, which gives 4; a revived one would push the count higher.
  host->StartRoutine(ticker());
  GameObject::Destroy(&host->Owner());
  Frames(3);
  EXPECT_EQ(ticks, 4) << "it still runs in the frame of the request";
  EXPECT_EQ(rt.Routines().Count(), 0u);
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterEachPhysicsStep) {
  uint64_t seen = 0;
  auto stepper = [&]() -> Routine {
    co_await WaitFixedStep{};
    seen = rt.GetClock().fixedStepCount;
  };
  // Leaves half a fixed step in the accumulator, so the step falls into the frame after the
  // routine has started.
  Frames(1, 0.01);
  host->StartRoutine(stepper());
  Frames(1, 0.01);  // accumulator reaches 0.02: one step
  EXPECT_EQ(seen, 0u) << "resumed inside the step, before the step is counted";
  EXPECT_TRUE(rt.GetClock().fixedStepCount == 1);
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsRunOnScaledTimeAndEndWithTheOwner) {
  int once = 0, repeats = 0;
  host->CallLater([&] { ++once; }, 0.25f);
  // The first call comes after 0.1 s and the later ones 0.2 s apart.
  host->CallRepeating([&] { ++repeats; }, 0.1f, 0.2f);
  Frames(10);  // 1 s
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeats, 5);  // 0.1, 0.3, 0.5, 0.7, 0.9
  GameObject::Destroy(&host->Owner());
  Frames(1);
  EXPECT_EQ(repeats, 6) << "the call due at 1.1 s runs in the frame of the request";
  Frames(10);
  EXPECT_EQ(repeats, 6);
}

}  // namespace
}  // namespace engine::test
