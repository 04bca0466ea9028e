// The fade between template screens, stepped at 0.01 s frames on a real runtime with two
// registered scenes.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "foundation/SceneTransitionManager.h"

namespace {

// Steps this short let a check fall right beside a deadline: 0.26 s is one frame past the quarter
// second, and 0.49 s one frame before the load.
constexpr double FrameSeconds = 0.01;

// The manager is created while "FadeFrom" is active, so it has to outlive the unloading of the
// scene it was made in.
struct SceneFade : ::testing::Test {
  engine::Runtime rt;
  SceneTransitionManager* manager = nullptr;

  SceneFade() {
    engine::SceneManager::Register("FadeFrom", -1, [] { engine::GameObject::Create("From"); });
    engine::SceneManager::Register("FadeTo", -1, [] { engine::GameObject::Create("To"); });
    engine::SceneManager::Load("FadeFrom");
    rt.Frame(FrameSeconds);
    manager = SceneTransitionManager::Create();
  }
  // Scene registrations are static and would otherwise carry over into the next test. This runs
  // while the runtime member is still alive.
  ~SceneFade() override { engine::SceneManager::Reset(); }

  float Alpha() const { return manager->_fadeCanvasGroup->alpha; }
  std::string Active() { return engine::SceneManager::ActiveScene().Name(); }
  // Runs frames until `seconds` of scaled time have passed since the test's last mark.
  void RunTo(double seconds) {
    while (rt.GetClock().gameTime + 1e-9 < mark + seconds) rt.Frame(FrameSeconds);
  }
  // RunTo takes times counted from this mark, not durations: RunTo(0.12) followed by RunTo(0.26)
  // adds about 14 frames. The small tolerance absorbs rounding in the summed frame times, which
  // could otherwise cost an extra frame.
  double mark = 0;
};

TEST_F(SceneFade, TheOverlayCoversAfterAQuarterSecondAndTheLoadStartsAtHalfASecond) {
  mark = rt.GetClock().gameTime;
  manager->TransitionScene("FadeTo");
  RunTo(0.12);
  EXPECT_GT(Alpha(), 0.f);
  EXPECT_LT(Alpha(), 1.f);
  RunTo(0.26);
  EXPECT_FLOAT_EQ(Alpha(), 1.f);
  RunTo(0.49);
  EXPECT_EQ(Active(), "FadeFrom") << "nothing loads before 0.5 s";
  // The asynchronous load completes over a few frames once it has started.
  RunTo(0.56);
  EXPECT_EQ(Active(), "FadeTo");
  EXPECT_NE(engine::GameObject::FindByName("To"), nullptr);
  EXPECT_EQ(engine::GameObject::FindByName("From"), nullptr);
  EXPECT_EQ(SceneTransitionManager::I(), manager) << "the overlay outlives the scene change";
}

TEST_F(SceneFade, TheOverlayClearsWithinATenthOfASecondOnceTheSceneHasLoaded) {
  manager->TransitionScene("FadeTo");
  while (Active() != "FadeTo") rt.Frame(FrameSeconds);
  EXPECT_GT(Alpha(), 0.9f) << "still covered when the new scene appears";
  // The number of frames the load takes is not fixed, so the fade-out is timed from the moment the
  // new scene is seen.
  mark = rt.GetClock().gameTime;
  RunTo(0.05);
  EXPECT_GT(Alpha(), 0.f);
  RunTo(0.11);
  EXPECT_FLOAT_EQ(Alpha(), 0.f);
  EXPECT_FALSE(manager->_fadeImage->acceptsPointer) << "a clear overlay lets clicks through";
}

TEST_F(SceneFade, WhileTheOverlayIsUpItCatchesThePointer) {
  EXPECT_FALSE(manager->_fadeImage->acceptsPointer);
  manager->TransitionScene("FadeTo");
  rt.Frame(FrameSeconds);
  EXPECT_TRUE(manager->_fadeImage->acceptsPointer);
}

TEST_F(SceneFade, WithTheTimeScaleAtZeroTheRoutineNeverReachesTheLoad) {
  rt.GetClock().timeScale = 0;
  manager->TransitionScene("FadeTo");
  // Game time stands still here, so RunTo would never return; the test counts frames instead. 200
  // frames of 0.01 s are 2 s of unscaled time, four times the usual wait before the load.
  for (int i = 0; i < 200; ++i) rt.Frame(FrameSeconds);
  EXPECT_EQ(Active(), "FadeFrom");
  EXPECT_FLOAT_EQ(Alpha(), 0.f) << "the fade runs on scaled time too";
}

TEST_F(SceneFade, ASecondCallDuringATransitionLoadsItsOwnSceneToo) {
  engine::SceneManager::Register("FadeThird", -1, [] { engine::GameObject::Create("Third"); });
  mark = rt.GetClock().gameTime;
  manager->TransitionScene("FadeTo");
  RunTo(0.2);
  // The first load is due at 0.5 s and this one at 0.2 + 0.5 = 0.7 s, so by 0.8 s the later scene
  // has replaced the earlier one.
  manager->TransitionScene("FadeThird");
  RunTo(0.8);
  EXPECT_EQ(Active(), "FadeThird");
}

TEST_F(SceneFade, ACopyThatComesWithALaterSceneRemovesItself) {
  // The scene's builder creates a second manager while the fixture's is alive, and the newcomer
  // has to give way.
  engine::SceneManager::Register("WithManager", -1, [] { SceneTransitionManager::Create(); });
  engine::SceneManager::Load("WithManager");
  rt.Frame(FrameSeconds);
  rt.Frame(FrameSeconds);
  int managers = 0;
  for (engine::GameObject* o : rt.Objects())
    managers += o->GetComponent<SceneTransitionManager>() != nullptr;
  EXPECT_EQ(managers, 1);
  EXPECT_EQ(SceneTransitionManager::I(), manager);
}

}  // namespace
