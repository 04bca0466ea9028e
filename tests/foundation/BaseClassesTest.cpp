/*
 * Checks the game's base classes against a real engine::Runtime, with frames stepped by hand so
 * that time and deferred work advance only when a test says so. View models, timers and the game
 * manager are read before and after chosen frames. Preferences, screen and input are reached
 * through static calls, so tests set the state they rely on first. The SafeCall test needs no
 * runtime.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "foundation/GameManager.h"
#include "foundation/Util.h"
#include "foundation/VM.h"

namespace {

// Counts through a pointer to the test's variable, so the count can still be read once the model
// is gone.
struct CountingModel : Shared::MVVM::Model {
  int* disposed;
  explicit CountingModel(int* d) : disposed(d) {}
  void Dispose() override { ++*disposed; }
};

class OrderVM : public Shared::MVVM::VM<CountingModel> {
 public:
  std::vector<std::string> calls;
  bool modelSetInBind = false;

 protected:
  void Bind() override {
    calls.push_back("Bind");
    // Records whether Init stored the model before calling Bind, which a derived Bind may rely on.
    modelSetInBind = _prop != nullptr;
  }
  void SetEvent() override { calls.push_back("SetEvent"); }
};

TEST(ViewModel, InitBindsBeforeSetEventAndDestroyDisposesTheModelOnce) {
  engine::Runtime rt;
  int disposed = 0;
  auto* vm = engine::GameObject::Create("vm")->AddComponent<OrderVM>();
  vm->Init(std::make_shared<CountingModel>(&disposed));
  EXPECT_EQ(vm->calls, (std::vector<std::string>{"Bind", "SetEvent"}));
  EXPECT_TRUE(vm->modelSetInBind);
  engine::GameObject::Destroy(&vm->Owner());
  // Disposal is checked after a frame has run, not straight after Destroy.
  rt.Frame(0.016);
  EXPECT_EQ(disposed, 1);
  auto* never = engine::GameObject::Create("never")->AddComponent<OrderVM>();
  engine::GameObject::Destroy(&never->Owner());
  rt.Frame(0.016);  // no model, no dispose, no failure
  // Still 1: this object was never given a model, and the extra frame did not dispose of the first
  // one again.
  EXPECT_EQ(disposed, 1);
}

TEST(TimerTest, ReadingsAreLapsAndASecondReadingInTheSameFrameIsZero) {
  engine::Runtime rt;
  Timer timer;
  for (int i = 0; i < 30; ++i) rt.Frame(0.02);
  EXPECT_NEAR(timer.GetElapsedGameTime(), 0.6f, 1e-4);
  // A reading starts the next lap, and no frame has passed since.
  EXPECT_FLOAT_EQ(timer.GetElapsedGameTime(), 0.f);
  for (int i = 0; i < 10; ++i) rt.Frame(0.02);
  // 10 frames of 0.02 give 0.2; a running total would read 0.8.
  EXPECT_NEAR(timer.GetElapsedGameTime(), 0.2f, 1e-4);
}

TEST(GameManagerTest, StageNumberDefaultsToOneAndSetsFrameRateOneFrameAfterStart) {
  // Starts from an empty store in memory, so the default of 1 is not hidden by a saved stage.
  engine::Preferences::UseInMemory();
  engine::Runtime rt;
  auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  EXPECT_EQ(gm->CurrentStageNum(), 1);
  gm->SetCurrentStageNum(4);
  // The fallback of 0 differs from 4, so the value must have been written.
  EXPECT_EQ(engine::Preferences::GetInt("Ingame", 0), 4);
  // A value other than 60, so the manager's change can be seen.
  engine::Screen::SetTargetFrameRate(120);
  rt.Frame(0.016);  // starts; its routine waits one frame
  EXPECT_EQ(engine::Screen::TargetFrameRate(), 120);
  rt.Frame(0.016);
  EXPECT_EQ(engine::Screen::TargetFrameRate(), 60);
}

TEST(UtilTest, MousePressHoldAndReleaseReadAsTouchPhases) {
  engine::Runtime rt;
  // Input is static and may still hold a pointer from another test.
  engine::Input::Reset();
  engine::Input::SetPointerIsMouse(true);
  // The event is fed before BeginFrame, which makes it part of the frame that GetTouch then reads.
  auto frame = [](std::optional<engine::InputEvent> e) {
    if (e) engine::Input::Feed(*e);
    engine::Input::BeginFrame();
    return Util::GetTouch();
  };
  using K = engine::InputEvent::Kind;
  EXPECT_EQ(frame(std::nullopt), Util::TouchInfo::NONE);
  EXPECT_EQ(frame(engine::InputEvent{K::PointerDown, "", 0, {5, 6}, 0}), Util::TouchInfo::BEGAN);
  EXPECT_EQ(Util::GetTouchPosition(), engine::Vec3(5, 6, 0));
  // A held button reads as MOVED even though the pointer stays where it is.
  EXPECT_EQ(frame(std::nullopt), Util::TouchInfo::MOVED);
  EXPECT_EQ(frame(std::nullopt), Util::TouchInfo::MOVED);
  EXPECT_EQ(frame(engine::InputEvent{K::PointerUp, "", 0, {5, 6}, 0}), Util::TouchInfo::ENDED);
  EXPECT_EQ(frame(std::nullopt), Util::TouchInfo::NONE);
  EXPECT_EQ(Util::GetTouchPosition(), engine::Vec3(0));

  engine::Input::SetPointerIsMouse(false);
  EXPECT_EQ(frame(engine::InputEvent{K::TouchDown, "", 3, {1, 2}, 0}), Util::TouchInfo::BEGAN);
  EXPECT_EQ(Util::GetTouchPosition(), engine::Vec3(1, 2, 0));
  EXPECT_EQ(frame(engine::InputEvent{K::TouchUp, "", 3, {1, 2}, 0}), Util::TouchInfo::ENDED);
  EXPECT_EQ(frame(std::nullopt), Util::TouchInfo::NONE);
  EXPECT_EQ(Util::GetTouchPosition(), engine::Vec3(0)) << "no touch reads zero, not the last one";
  // Puts the static setting back to the mouse for tests that run later.
  engine::Input::SetPointerIsMouse(true);
}

TEST(UtilTest, SafeCallConvertsArgumentsToTheCallbacksParametersAndSkipsAnEmptyCallback) {
  std::vector<std::string> calls;
  const std::function<void()> none = [&] { calls.push_back("none"); };
  // std::to_string prints a float with six decimals, so 3 arrives as "3.000000".
  const std::function<void(float)> speed = [&](float v) { calls.push_back(std::to_string(v)); };
  const std::function<void(const std::string&)> name = [&](const std::string& s) {
    calls.push_back(s);
  };
  const std::function<void(int, const std::string&)> pair = [&](int n, const std::string& s) {
    calls.push_back(std::to_string(n) + s);
  };
  Util::SafeCall(none);
  Util::SafeCall(speed, 3);  // an int for a float parameter
  Util::SafeCall(name, "literal");
  Util::SafeCall(name, std::string("string"));
  Util::SafeCall(pair, 2, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"none", "3.000000", "literal", "string", "2x"}));

  calls.clear();
  // Calling an empty std::function throws std::bad_function_call, so SafeCall has to test it
  // first, with or without arguments.
  Util::SafeCall(std::function<void()>{});
  Util::SafeCall(std::function<void(float)>{}, 1);
  Util::SafeCall(std::function<void(int, const std::string&)>{}, 1, "y");
  EXPECT_TRUE(calls.empty());
}

}  // namespace
