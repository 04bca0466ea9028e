/*
 * Checks how SceneManager swaps scenes. The fixture registers two scenes, whose builders each
 * create one object to search for, and notes the name of each scene as it is loaded. A load is
 * only a request until a frame runs, so the tests ask for one, run frames and then look at which
 * objects, routines and scene names are there.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace engine::test {
namespace {

struct SceneFixture : ::testing::Test {
  // Declared first so that the runtime exists before the constructor body registers scenes and the
  // listener.
  Runtime rt;
  std::vector<std::string> loaded;
  SceneFixture() {
    SceneManager::Register("First", 0, [] { GameObject::Create("first-object"); });
    SceneManager::Register("Second", 1, [] { GameObject::Create("second-object"); });
    SceneManager::AddLoadedListener([this](Scene& s) { loaded.push_back(s.Name()); });
  }
};

TEST_F(SceneFixture, ALoadReplacesTheActiveSceneAtTheEndOfTheFrameAndKeptObjectsStay) {
  SceneManager::Load("First");
  rt.Frame(0.016);
  ASSERT_NE(GameObject::FindByName("first-object"), nullptr);
  GameObject* keeper = GameObject::Create("keeper");
  SceneManager::KeepAcrossLoads(keeper);
  // Asks by build index, which must lead to the scene registered as "Second" with index 1.
  SceneManager::Load(1);
  EXPECT_NE(GameObject::FindByName("first-object"), nullptr) << "not before the end of the frame";
  rt.Frame(0.016);
  EXPECT_EQ(GameObject::FindByName("first-object"), nullptr);
  EXPECT_NE(GameObject::FindByName("second-object"), nullptr);
  EXPECT_EQ(GameObject::FindByName("keeper"), keeper);
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Second");
  EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(SceneFixture, AnAsynchronousLoadCompletesOverSeveralFrames) {
  auto load = SceneManager::LoadAsync("Second");
  // A refused load gives a null result, so this must stop the test before the loop reads through
  // it.
  ASSERT_TRUE(load);
  int frames = 0;
  // The limit of ten frames keeps a load that does not finish from hanging the test.
  while (!load->isDone && frames < 10) {
    EXPECT_LT(load->progress, 1.f);
    rt.Frame(0.016);
    ++frames;
  }
  EXPECT_TRUE(load->isDone);
  EXPECT_GT(frames, 1);
  EXPECT_NE(GameObject::FindByName("second-object"), nullptr);
}

class Waiter : public Behaviour {};

TEST_F(SceneFixture, RoutinesOfKeptObjectsGoOnAcrossALoadAndThoseOfTheOldSceneEnd) {
  SceneManager::Load("First");
  rt.Frame(0.016);
  GameObject* keeper = GameObject::Create("keeper");
  SceneManager::KeepAcrossLoads(keeper);
  auto* kept = keeper->AddComponent<Waiter>();
  auto* local = GameObject::Create("local")->AddComponent<Waiter>();
  int keptSteps = 0, localSteps = 0;
  // The lambda captures nothing, so the routine depends only on the counter passed by reference,
  // which outlives the frames below.
  auto count = [](int& steps) -> Routine {
    // Waits until a load has finished, the way a scene transition does.
    WaitUntil loaded{[] { return GameObject::FindByName("second-object") != nullptr; }};
    co_await loaded;
    ++steps;
  };
  kept->StartRoutine(count(keptSteps));
  local->StartRoutine(count(localSteps));
  SceneManager::Load("Second");
  for (int i = 0; i < 3; ++i) rt.Frame(0.016);
  // The condition turns true only once the new scene's object exists. By then the local routine
  // has ended with its scene, while the kept one sees the object and takes its single step.
  EXPECT_EQ(keptSteps, 1);
  EXPECT_EQ(localSteps, 0);
}

TEST_F(SceneFixture, UnknownScenesAreRefused) {
  EXPECT_EQ(SceneManager::LoadAsync("Nowhere"), nullptr);
  SceneManager::Load(42);
  // Gives a wrongly accepted request the chance to take effect. The active scene must still be the
  // one a runtime has before its first load.
  rt.Frame(0.016);
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Untitled");
}

}  // namespace
}  // namespace engine::test
