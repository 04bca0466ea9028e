/*
 * Checks the per-frame and timed streams against a running Runtime whose frames last 1/60 s.
 * Frames(n) moves the clock on, so durations turn into frame counts: 0.25 s is 15 frames, 0.5 s is
 * 30 and 1 s is 60. The tests compare how often callbacks ran, and in which frame, while objects
 * are deactivated or destroyed and time is stopped.
 */
#include "engine/rx/Streams.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/rx/RxFixture.h"

namespace engine {
namespace {

using StreamsTest = RxFixture;

TEST_F(StreamsTest, EveryUpdateTicksOncePerFrameWhileTheObjectIsActive) {
  GameObject* object = GameObject::Create("Ticker");
  int ticks = 0;
  Streams::EveryUpdate(object).Subscribe([&] { ++ticks; }).AddTo(object);
  Frames(3);
  EXPECT_EQ(ticks, 3);
  object->SetActive(false);
  Frames(2);
  EXPECT_EQ(ticks, 3);
  object->SetActive(true);
  Frames(2);
  EXPECT_EQ(ticks, 5);
}

TEST_F(StreamsTest, EveryUpdateSharesOneHiddenBehaviourAndEndsWithTheObject) {
  GameObject* object = GameObject::Create("Ticker");
  int a = 0, b = 0;
  Streams::EveryUpdate(object).Subscribe([&] { ++a; });
  Disposable tokenB = Streams::EveryUpdate(object).Subscribe([&] { ++b; });
  // Both subscriptions must use the same ticker component; a second one would make the count 3.
  EXPECT_EQ(object->Components().size(), 2u);  // the transform and one ticker
  Frames(1);
  tokenB.Dispose();
  Frames(1);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  GameObject::Destroy(object);
  // Destroy has been called but no frame has run, so the pointer is still valid here, while a new
  // subscription already comes back disposed.
  EXPECT_TRUE(Streams::EveryUpdate(object).Subscribe([] {}).IsDisposed());
  Frames(3);
  EXPECT_EQ(a, 2);
}

TEST_F(StreamsTest, EveryUpdateFilteredByACondition) {
  GameObject* object = GameObject::Create();
  int even = 0;
  Streams::EveryUpdate(object)
      .Where([](Unit) { return Time::FrameCount() % 2 == 0; })
      .Subscribe([&] { ++even; });
  Frames(6);
  // Any six frames in a row hold three even frame numbers, whatever number they start from.
  EXPECT_EQ(even, 3);
}

TEST_F(StreamsTest, TimerFiresOnceWhenItsScaledSecondsHavePassed) {
  int fired = 0;
  uint64_t frame = 0;
  Streams::Timer(1.0f).Subscribe([&] {
    ++fired;
    frame = Time::FrameCount();
  });
  Frames(59);
  EXPECT_EQ(fired, 0);
  Frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(frame, 60u);
  Frames(120);
  EXPECT_EQ(fired, 1);
}

TEST_F(StreamsTest, ScaledTimerWaitsWhileTimeIsStoppedAndUnscaledOneDoesNot) {
  int scaled = 0, real = 0;
  Streams::Timer(0.5f).Subscribe([&] { ++scaled; });
  Streams::Timer(0.5f, true).Subscribe([&] { ++real; });
  // Both timers already exist when time stops. The unscaled one runs out within these 60 frames;
  // the scaled one makes no progress and still needs its full 30 frames afterwards.
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  Frames(30);
  EXPECT_EQ(scaled, 1);
}

TEST_F(StreamsTest, TimerTiedToADestroyedObjectNeverFires) {
  GameObject* scene = GameObject::Create("SceneController");
  bool fired = false;
  Streams::Timer(0.25f).Subscribe([&] { fired = true; }).AddTo(scene);
  Disposable cancelled = Streams::Timer(0.1f).Subscribe([&] { fired = true; });
  cancelled.Dispose();
  // 5 frames are about 0.083 s, so neither timer is due before the scene object is destroyed.
  Frames(5);
  GameObject::Destroy(scene);
  Frames(60);
  EXPECT_FALSE(fired);
}

TEST_F(StreamsTest, TimerFilteredByTheStateAtTheMomentItFires) {
  bool playing = false;
  int hints = 0;
  auto hint = Streams::Timer(0.5f).Where([&](Unit) { return playing; });
  hint.Subscribe([&] { ++hints; });
  Frames(60);
  playing = true;
  // Subscribing again starts a new 0.5 s wait. The first subscription ran out while playing was
  // false, so its tick was dropped and just this one counts.
  hint.Subscribe([&] { ++hints; });
  Frames(60);
  EXPECT_EQ(hints, 1);
}

TEST_F(StreamsTest, TimerMadeInsideATimerCallbackStartsFromThatMoment) {
  std::vector<uint64_t> frames;
  Streams::Timer(0.25f).Subscribe([&] {
    frames.push_back(Time::FrameCount());
    Streams::Timer(0.25f).Subscribe([&] { frames.push_back(Time::FrameCount()); });
  });
  Frames(40);
  // The outer timer fires in frame 15, and the inner one counts its 15 frames from there.
  EXPECT_EQ(frames, (std::vector<uint64_t>{15, 30}));
}

TEST_F(StreamsTest, AThrowingTimerIsLoggedAndTheNextTimerStillFires) {
  int errors = 0, fired = 0;
  const int sink = Log::AddSink([&](LogLevel level, const std::string&) {
    if (level == LogLevel::Error) ++errors;
  });
  // Both timers fall due in the same frame, so the exception must not stop the one made after it.
  Streams::Timer(0.5f).Subscribe([] { throw std::runtime_error("timer failed"); });
  Streams::Timer(0.5f).Subscribe([&] { ++fired; });
  Frames(60);
  Log::RemoveSink(sink);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace engine
