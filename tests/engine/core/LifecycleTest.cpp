/*
 * Drives a Runtime frame by frame and checks which lifecycle calls behaviours receive and in what
 * order. Recorder components write their calls into a CallLog, and Only picks out those of one
 * recorder for comparison. Further tests cover finding and copying objects, and exceptions thrown
 * from hooks, whose log lines are caught by a sink.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"

#include "engine/core/Runtime.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

// Shorter than the fixed step of 0.02 s, so the first frame of this length runs no fixed step.
constexpr double Frame60 = 1.0 / 60;

// The calls one recorder received, without fixed steps unless asked.
std::vector<std::string> Only(const CallLog& log, const std::string& who, bool withFixed = false) {
  std::vector<std::string> out;
  // The dot belongs to the prefix, so a recorder "a" does not pick up the calls of one named "ab".
  // The name and the dot are then cut off: "a.wake" becomes "wake".
  for (auto& c : log.calls)
    if (c.rfind(who + ".", 0) == 0 && (withFixed || c != who + ".fixed"))
      out.push_back(c.substr(who.size() + 1));
  return out;
}

TEST(Lifecycle, WakeAndEnableAtCreationThenStartBeforeTheFirstUpdate) {
  CallLog log;  // outlives the runtime, which tells the recorders of its teardown
  Runtime rt;
  GameObject::Create("a")->AddComponent<Recorder>(log, "a");
  EXPECT_EQ(Only(log, "a"), (std::vector<std::string>{"wake", "enable"}));
  rt.Frame(0.02);  // exactly one fixed step, but a behaviour is not stepped before it starts
  EXPECT_EQ(Only(log, "a"),
            (std::vector<std::string>{"wake", "enable", "start", "update", "late"}));
  rt.Frame(0.02);
  auto calls = Only(log, "a", true);
  // Skips the five calls already checked above. The second frame is again one step long, and now
  // that the behaviour has started the step comes before its update.
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 5, calls.end()),
            (std::vector<std::string>{"fixed", "update", "late"}));
}

TEST(Lifecycle, ABehaviourCreatedDuringAnUpdateStartsOnTheNextFrame) {
  CallLog log;  // outlives the runtime, which tells the recorders of its teardown
  Runtime rt;
  auto* a = GameObject::Create("a")->AddComponent<Recorder>(log, "a");
  rt.Frame(Frame60);
  // Creates b in the middle of the update phase, then clears the hook so that later frames do not
  // create another.
  a->onUpdate = [&] {
    GameObject::Create("b")->AddComponent<Recorder>(log, "b");
    a->onUpdate = nullptr;
  };
  rt.Frame(Frame60);
  // Not even the late update of the frame that created it reaches b.
  EXPECT_EQ(Only(log, "b"), (std::vector<std::string>{"wake", "enable"}));
  rt.Frame(Frame60);
  EXPECT_EQ(Only(log, "b"),
            (std::vector<std::string>{"wake", "enable", "start", "update", "late"}));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndRunsDisableThenDestroy) {
  CallLog log;  // outlives the runtime, which tells the recorders of its teardown
  Runtime rt;
  GameObject* parent = GameObject::Create("p");
  parent->AddComponent<Recorder>(log, "p");
  GameObject* child = GameObject::Create("c", &parent->GetTransform());
  child->AddComponent<Recorder>(log, "c");
  rt.Frame(Frame60);
  // The Ref turns false once the object is gone, which a plain pointer could not show.
  Ref<GameObject> childRef(child);
  log.calls.clear();
  GameObject::Destroy(parent);
  EXPECT_TRUE(childRef) << "still there until the end of the frame";
  EXPECT_EQ(GameObject::FindByName("p"), nullptr) << "a destroyed object is not found";
  rt.Frame(Frame60);
  EXPECT_FALSE(childRef);
  // The whole tree is disabled before anything in it is destroyed, parent before child in both
  // passes.
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"p.disable", "c.disable", "p.destroy", "c.destroy"}))
      << "no update after the request";
  EXPECT_EQ(rt.ObjectCount(), 0u);
}

TEST(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationEnablesWithoutASecondWakeOrStart) {
  CallLog log;  // outlives the runtime, which tells the recorders of its teardown
  Runtime rt;
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", &parent->GetTransform());
  child->AddComponent<Recorder>(log, "c");
  rt.Frame(Frame60);
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  // Only the state in the hierarchy changes. The child's own flag stays set, so activating the
  // parent is enough to bring it back.
  EXPECT_TRUE(child->ActiveSelf());
  rt.Frame(Frame60);
  parent->SetActive(true);
  rt.Frame(Frame60);
  // The frame run while the parent was inactive adds no calls between "disable" and "enable".
  EXPECT_EQ(Only(log, "c"), (std::vector<std::string>{"wake", "enable", "start", "update", "late",
                                                      "disable", "enable", "update", "late"}));
}

TEST(Lifecycle, AnObjectCreatedInactiveWakesOnItsFirstActivation) {
  CallLog log;  // outlives the runtime, which tells the recorders of its teardown
  Runtime rt;
  GameObject* o = GameObject::Create("o");
  // Deactivated before the component is added, since adding one to an active object wakes it at
  // once.
  o->SetActive(false);
  o->AddComponent<Recorder>(log, "o");
  rt.Frame(Frame60);
  EXPECT_TRUE(log.calls.empty());
  o->SetActive(true);
  EXPECT_EQ(Only(log, "o"), (std::vector<std::string>{"wake", "enable"}));
}

TEST(Lifecycle, FixedStepsFollowTheScaledAccumulator) {
  CallLog log;  // outlives the runtime, which tells the recorders of its teardown
  Runtime rt;
  GameObject::Create("a")->AddComponent<Recorder>(log, "a");
  // Starts the behaviour and leaves about 0.0167 s in the accumulator. With the next second that
  // makes 1.0167 s: 50 whole steps and 0.0167 s over, so rounding cannot tip the count to 49 or
  // 51.
  rt.Frame(Frame60);
  log.calls.clear();
  for (int i = 0; i < 60; ++i) rt.Frame(Frame60);  // one second: 50 steps of 0.02 s
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "a.fixed"), 50);
  // Scaled time stands still, so no step falls due, but updates still come once a frame.
  Time::SetTimeScale(0);
  log.calls.clear();
  for (int i = 0; i < 30; ++i) rt.Frame(Frame60);
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "a.fixed"), 0);
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "a.update"), 30);
}

TEST(Lifecycle, FindsSkipInactiveObjectsAndFindTheFirstInCreationOrder) {
  CallLog log;  // outlives the runtime, which tells the recorders of its teardown
  Runtime rt;
  GameObject* first = GameObject::Create("twin");
  first->SetTag("Goal");
  GameObject* second = GameObject::Create("twin");
  second->SetTag("Goal");
  second->AddComponent<Recorder>(log, "r");
  // Both twins match, so this shows that the one created first wins. After it is deactivated the
  // same search gives the second.
  EXPECT_EQ(GameObject::FindByName("twin"), first);
  EXPECT_EQ(GameObject::FindWithTag("Goal"), first);
  first->SetActive(false);
  EXPECT_EQ(GameObject::FindByName("twin"), second);
  EXPECT_EQ(GameObject::FindComponent<Recorder>(), second->GetComponent<Recorder>());
  EXPECT_EQ(GameObject::FindByName("nobody"), nullptr);
}

// CopyableComponent is given the class itself and its base, as the components in the other tests
// do, and GameObject::Copy then carries value over.
class Counter : public CopyableComponent<Counter, Behaviour> {
 public:
  int value = 0;
};

TEST(Lifecycle, CopyOfALiveTreeCopiesCopyableComponentsAndChildren) {
  Runtime rt;
  GameObject* root = GameObject::Create("root");
  root->GetTransform().SetPosition({1, 2, 3});
  root->AddComponent<Counter>()->value = 7;
  GameObject* child = GameObject::Create("child", &root->GetTransform());
  child->GetTransform().SetLocalPosition({0, 1, 0});
  GameObject* copy = GameObject::Copy(*root);
  ASSERT_NE(copy, root);
  EXPECT_EQ(copy->GetComponent<Counter>()->value, 7);
  ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
  EXPECT_EQ(copy->GetTransform().Child(0)->Owner().Name(), "child");
  // The world height is the copied root's 2 plus the child's local 1, so it is right only if both
  // placements were copied.
  EXPECT_FLOAT_EQ(copy->GetTransform().Child(0)->Position().y, 3);
}

// Throws from its pause handler, or counts the call when given a counter.
class PauseHandler : public Behaviour {
 public:
  // Without a counter the handler throws. The pointer is not owned and must stay valid while pause
  // calls can arrive.
  explicit PauseHandler(int* calls = nullptr) : calls_(calls) {}

 protected:
  void OnApplicationPause(bool) override {
    if (!calls_) throw std::runtime_error("pause failed");
    ++*calls_;
  }

 private:
  int* calls_;
};

// Each case makes one hook throw before a second hook of the same kind: the error is logged
// with the hook's name, the second hook still runs and the next frame goes on.
TEST(Lifecycle, AnExceptionFromADestroyListenerOrAPauseHandlerIsLoggedAndTheFrameGoesOn) {
  struct Case {
    const char* hook;
    const char* message;
    std::function<void(Runtime&, int& later)> provoke;
  };
  const Case cases[] = {
      {"a destroy listener", "listener failed",
       [](Runtime& rt, int& later) {
         GameObject* dying = GameObject::Create("dying");
         // The throwing listener is added before the counting one, so later reaches 1 only if the
         // exception does not end the round of calls.
         dying->AddDestroyListener([] { throw std::runtime_error("listener failed"); });
         dying->AddDestroyListener([&later] { ++later; });
         GameObject::Destroy(dying);
         rt.Frame(Frame60);
       }},
      {"a pause handler", "pause failed",
       [](Runtime&, int& later) {
         GameObject::Create("thrower")->AddComponent<PauseHandler>();
         GameObject::Create("counter")->AddComponent<PauseHandler>(&later);
         Runtime::Get().NotifyApplicationPause(true);
       }},
  };
  for (const Case& c : cases) {
    CallLog log;
    std::vector<std::string> errors;
    // The sink refers to errors, so it has to be removed before errors goes out of scope at the
    // end of each pass.
    const int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
    int later = 0;
    {
      // The inner block ends the runtime while the sink is still in place, so an error logged
      // during teardown would also be counted below.
      Runtime rt;
      GameObject::Create("watcher")->AddComponent<Recorder>(log, "w");
      rt.Frame(Frame60);
      c.provoke(rt, later);
      rt.Frame(Frame60);
      // One update comes before the failure and one after it. The listener case runs a frame of
      // its own as well, so it may reach three.
      EXPECT_GE(std::count(log.calls.begin(), log.calls.end(), "w.update"), 2) << c.hook;
    }
    Log::RemoveSink(sink);
    EXPECT_EQ(later, 1) << c.hook;
    // An assertion rather than an expectation, because the lines below read the first entry.
    ASSERT_EQ(errors.size(), 1u) << c.hook;
    EXPECT_NE(errors[0].find(c.hook), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace engine::test
