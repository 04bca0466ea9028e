/*
 * Checks a singleton component across scene loads, both kept alive and tied to its scene. The
 * registered scenes build a manager stamped with a rising generation number, which tells a
 * survivor from a newcomer. Load switches scenes and runs frames, so lookups and counts see the
 * settled result.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "foundation/SceneSingleton.h"

namespace {

class Manager : public SceneSingleton<Manager> {
 public:
  int generation = 0;
};

struct Scenes : ::testing::Test {
  engine::Runtime rt;
  // The counter is static and keeps rising from test to test, so checks compare against it or a
  // saved value instead of a fixed number.
  static inline int generation = 0;
  static void BuildWithManager(bool persistent) {
    auto* o = engine::GameObject::Create("Manager");
    o->SetActive(false);  // set the flag before the manager wakes, as a scene file would
    auto* m = o->AddComponent<Manager>();
    m->SetDontDestroy(persistent);
    m->generation = ++generation;
    o->SetActive(true);
  }
  Scenes() {
    engine::SceneManager::Register("A", 0, [] { BuildWithManager(true); });
    engine::SceneManager::Register("B", 1, [] { BuildWithManager(true); });
    engine::SceneManager::Register("LocalA", 2, [] { BuildWithManager(false); });
    engine::SceneManager::Register("LocalB", 3, [] { BuildWithManager(false); });
  }
  void Load(const std::string& name) {
    engine::SceneManager::Load(name);
    // Surplus and unloaded objects must be gone before a test counts managers, so frames run
    // first.
    rt.Frame(0.016);
    rt.Frame(0.016);
  }
  int Count() {
    int n = 0;
    for (auto* o : rt.Objects()) n += o->GetComponent<Manager>() != nullptr;
    return n;
  }
};

TEST_F(Scenes, APersistentManagerSurvivesLoadsAndTheNewScenesCopyRemovesItself) {
  Load("A");
  Manager* first = Manager::I();
  ASSERT_NE(first, nullptr);
  int firstGeneration = first->generation;
  Load("B");
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Manager::I(), first);
  EXPECT_EQ(Manager::I()->generation, firstGeneration);
}

TEST_F(Scenes, APerSceneManagerIsFoundAgainInTheNextScene) {
  Load("LocalA");
  Manager* first = Manager::I();
  ASSERT_NE(first, nullptr);
  // The first manager leaves with its scene, so its pointer must not be followed after this load.
  Load("LocalB");
  EXPECT_EQ(Count(), 1);
  ASSERT_NE(Manager::I(), nullptr);
  EXPECT_EQ(Manager::I()->generation, generation) << "the new scene's own copy";
}

TEST_F(Scenes, NoManagerLoadedGivesNull) {
  EXPECT_EQ(Manager::I(), nullptr);
}

}  // namespace
