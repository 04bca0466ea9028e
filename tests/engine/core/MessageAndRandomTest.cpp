/*
 * Checks that posted messages wait for the next frame and reach the handlers registered on the
 * named object, and that an exception from a handler or an update is logged without ending the
 * game. A last test checks that Random repeats its sequence for a given seed and keeps to its
 * bounds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace engine::test {
namespace {

class Receiver : public Behaviour {
 public:
  std::vector<std::string> got;
  void OnWake() override {
    // Registered on waking, which happens inside AddComponent on an active object, so the handler
    // is there before the first post.
    RegisterMessage("onAnswer", [this](const std::string& t) { got.push_back(t); });
  }
};

TEST(MessageQueueTest, MessagesFromAnyThreadArriveBetweenFramesInOrder) {
  Runtime rt;
  auto* r = GameObject::Create("Receiver")->AddComponent<Receiver>();
  std::thread other([] {
    for (int i = 0; i < 3; ++i) MessageQueue::Post("Receiver", "onAnswer", std::to_string(i));
  });
  // Joining first makes sure that all three messages are queued before the frame runs.
  other.join();
  // A message without a receiver is dropped rather than kept, as the pending count of zero shows.
  MessageQueue::Post("Nobody", "onAnswer", "lost");
  EXPECT_TRUE(r->got.empty());
  rt.Frame(0.016);
  EXPECT_EQ(r->got, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(MessageQueue::PendingCount(), 0u);
}

class Thrower : public Behaviour {
 public:
  int updates = 0;
  void OnWake() override {
    RegisterMessage("boom", [](const std::string&) { throw std::runtime_error("no such method"); });
  }
  void OnUpdate() override {
    // Counts before throwing, so only the first update fails and the second frame brings the count
    // to 2.
    if (++updates == 1) throw std::runtime_error("first update fails");
  }
};

TEST(MessageQueueTest, AnExceptionInAHandlerIsLoggedAndTheGameGoesOn) {
  Runtime rt;
  std::vector<std::string> errors;
  int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors.push_back(line);
  });
  auto* t = GameObject::Create("Thrower")->AddComponent<Thrower>();
  MessageQueue::Post("Thrower", "boom", "");
  rt.Frame(0.016);
  rt.Frame(0.016);
  Log::RemoveSink(sink);
  EXPECT_EQ(t->updates, 2);
  ASSERT_EQ(errors.size(), 2u);
  // The handler's error comes first because messages are delivered before the updates of the
  // frame.
  EXPECT_NE(errors[0].find("no such method"), std::string::npos);
  EXPECT_NE(errors[1].find("first update fails"), std::string::npos);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequenceAndRangesHoldTheirBounds) {
  Random::Seed(7);
  std::vector<int> a;
  for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 5));
  Random::Seed(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 5), a[i]);
  // The upper bound is excluded for integers, except that an empty range such as 3 to 3 gives its
  // lower bound. For floats both ends are allowed.
  for (int v : a) EXPECT_TRUE(v >= 0 && v < 5);
  EXPECT_EQ(Random::Range(3, 3), 3);
  for (int i = 0; i < 100; ++i) {
    float f = Random::Range(-1.f, 1.f);
    EXPECT_TRUE(f >= -1.f && f <= 1.f);
  }
}

}  // namespace
}  // namespace engine::test
