// Gimmicks written in layout files: their fields, the files refused for bad fields, and the
// gimmicks that are written whole but cannot work, which stand still while the stage plays.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ResourceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/LayoutRefs.h"
#include "ingame/gimmicks/BurstEffect.h"
#include "ingame/gimmicks/CarGenerate.h"
#include "ingame/gimmicks/CarItem.h"
#include "ingame/gimmicks/GimmickComponents.h"
#include "ingame/gimmicks/KillerGimmick.h"
#include "ingame/gimmicks/Rotater.h"
#include "ingame/gimmicks/Swing.h"
#include "tests/ingame/gimmicks/GimmickFixture.h"

namespace gimmick_test {
namespace {

// Writes layout files into a temporary folder, loads them through the resource store and checks
// the gimmicks that come out. Write puts the text on disk and rescans, Build loads the file as a
// prefab and instantiates it, and At finds an object in the result by its path. The outcomes are a
// stage with its fields as written, a refused file that yields null and one logged line, and a
// stage that builds but holds a gimmick that logs one warning and stays still. The case loops
// share the log sink's warnings list and clear it before each file.
constexpr const char* Car = R"({"objects": [
  {"name": "Body", "body": {"mass": 200, "lockRotation": ["x", "y", "z"]},
   "collider": {"type": "box", "size": [1, 0.6, 2]}, "components": [{"type": "CarItem", "_speed": 800}]}
]})";

// Each test gets a folder, store and registry of its own, with Props/Car present from the start
// because a spawner layout names it as a template.
class GimmickLayoutTest : public GimmickFixture {
 protected:
  void SetUp() override {
    GimmickFixture::SetUp();
    // mkdtemp replaces the six X's in place, so the string must be writable and dir is taken from
    // it after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbelin-gimmicks-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // The order matters: the components, the root and both folders are registered before the first
    // Write, so its Rescan runs on a store that is fully set up.
    RegisterGimmickComponents(registry);
    store.SetRoot(dir);
    engine::LayoutLoader::RegisterLayoutFolder(store, "Stage", registry);
    engine::LayoutLoader::RegisterLayoutFolder(store, "Props", registry);
    Write("Props/Car", Car);
  }
  // The world goes first and its files last; the error_code overload keeps a failed clean-up from
  // throwing out of the test.
  void TearDown() override {
    GimmickFixture::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = dir / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the rescan.
    std::ofstream(file, std::ios::binary) << text;
    store.Rescan();
  }
  GameObject* Build(const std::string& path) {
    auto prefab = store.Load<engine::Prefab>(path);
    return prefab ? prefab->Instantiate() : nullptr;
  }
  static GameObject* At(GameObject* root, const std::string& path) {
    return engine::LayoutRefs::Follow(*root, path);
  }

  std::filesystem::path dir;
  engine::ResourceStore store;
  engine::ComponentRegistry registry;
};

TEST_F(GimmickLayoutTest, EveryGimmickIsMadeByItsNameWithTheFieldsAsWritten) {
  Write("Stage/Fields", R"({"objects": [
    {"name": "Escalator", "components": [{"type": "EscalatorPro", "speed": 0.3, "stopped": true,
      "reversed": true, "disableCollider": true, "disableMesh": true, "step": 0, "stepBefore": -2,
      "stepAfter": 4, "stairOffsetX": 0.2, "stairOffsetY": -0.3, "stairSpacing": 0.05,
      "destPoints": [[0,0,1],[0,1,2],[0,1,3],[0,0.6,3],[0,0.6,2],[0,-0.4,1],[0,-0.4,0],[0,0,0]]}],
     "children": [
      {"name": "A", "body": {"kinematic": true}, "components": [{"type": "Stair", "nextDestination": "ToEndPointDown"}]},
      {"name": "B", "body": {"kinematic": true}, "components": [{"type": "Stair", "nextDestination": 6}]}
     ]},
    {"name": "Spawner", "components": [{"type": "CarGenerate", "carPrefab": ["Props/Car", "Props/Car"]}]},
    {"name": "Wheel", "body": {"kinematic": true}, "components": [{"type": "Rotater", "speed": -45}]},
    {"name": "Crane", "body": {"kinematic": true}, "components": [{"type": "Swing"}]},
    {"name": "Spikes", "tag": "Killer", "components": [{"type": "KillerGimmick", "_effect": "Spikes/Burst"}],
     "children": [{"name": "Burst", "active": false,
                   "components": [{"type": "BurstEffect", "seconds": 0.3, "distance": 2}]}]}
  ]})");
  GameObject* stage = Build("Stage/Fields");
  ASSERT_NE(stage, nullptr);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();

  auto* escalator = At(stage, "Escalator")->GetComponent<EscalatorPro>();
  ASSERT_NE(escalator, nullptr);
  EXPECT_FLOAT_EQ(escalator->speed, 0.3f);
  EXPECT_TRUE(escalator->stopped && escalator->reversed);
  EXPECT_TRUE(escalator->disableCollider && escalator->disableMesh);
  // 0 and -2 come out as 1 while 4 is kept, so the lower bound leaves good values alone.
  EXPECT_EQ(escalator->step, 1) << "authoring counts of 0 or less are raised to 1";
  EXPECT_EQ(escalator->stepBefore, 1);
  EXPECT_EQ(escalator->stepAfter, 4);
  EXPECT_FLOAT_EQ(escalator->stairOffsetX, 0.2f);
  EXPECT_FLOAT_EQ(escalator->stairOffsetY, -0.3f);
  EXPECT_FLOAT_EQ(escalator->stairSpacing, 0.05f);
  EXPECT_EQ(escalator->destPoints, Loop);
  // A is written by name and B as the number 6; both forms give a Destination.
  EXPECT_EQ(At(stage, "Escalator/A")->GetComponent<Stair>()->nextDestination,
            Destination::ToEndPointDown);
  EXPECT_EQ(At(stage, "Escalator/B")->GetComponent<Stair>()->nextDestination,
            Destination::ToStartPointDown);

  auto* spawner = At(stage, "Spawner")->GetComponent<CarGenerate>();
  // Both entries name the same template, so the car's speed is known whichever one is picked.
  ASSERT_EQ(spawner->carPrefab.size(), 2u);
  Frame();
  GameObject* car = spawner->Generate();
  ASSERT_NE(car, nullptr);
  // The CarItem sits on Body, the first child of the instantiated root.
  EXPECT_FLOAT_EQ(car->GetTransform().Child(0)->Owner().GetComponent<CarItem>()->_speed, 800);
  // A Ref turns empty when its object is destroyed, where the raw pointer would dangle.
  engine::Ref<GameObject> copy = car;
  Run(CarItem::Lifetime + 0.04f);
  EXPECT_FALSE(copy) << "the car goes with the copy it was spawned in";

  EXPECT_FLOAT_EQ(At(stage, "Wheel")->GetComponent<Rotater>()->speed, -45);
  EXPECT_NE(At(stage, "Crane")->GetComponent<Swing>(), nullptr);
  auto* killer = At(stage, "Spikes")->GetComponent<KillerGimmick>();
  // The path is followed from the layout's root to the very object built in this stage, even
  // though that object is switched off.
  EXPECT_EQ(killer->_effect.Get(), At(stage, "Spikes/Burst"));
  auto* burst = At(stage, "Spikes/Burst")->GetComponent<BurstEffect>();
  EXPECT_FLOAT_EQ(burst->seconds, 0.3f);
  EXPECT_FLOAT_EQ(burst->distance, 2);
}

struct RefusedCase {
  const char* component;  // the entry, written into a file of its own
  const char* problem;    // part of the one error line
};

TEST_F(GimmickLayoutTest, AFileWithABadGimmickFieldIsRefusedWithOneLineNamingTheField) {
  // 8 is one past the last corner, 7. "sped" is a misspelt key, which is refused and not ignored.
  // The last two are well-formed values that lead to nothing: a missing template and a missing
  // object.
  const RefusedCase cases[] = {
      {R"({"type": "Stair", "nextDestination": "Sideways"})",
       "components[0].nextDestination: \"Sideways\" is none of"},
      {R"({"type": "Stair", "nextDestination": 8})", "components[0].nextDestination"},
      {R"({"type": "EscalatorPro", "speed": "fast"})", "components[0].speed"},
      {R"({"type": "Rotater", "sped": 90})", "components[0].sped"},
      {R"({"type": "CarGenerate", "carPrefab": ["Props/Nowhere"]})", "Props/Nowhere"},
      {R"({"type": "KillerGimmick", "_effect": "Gone"})", "no object at \"Gone\""},
  };
  int file = 0;
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.component);
    // Cleared so that the count of 1 below covers this file alone; the numbered path then ties the
    // line to the case.
    warnings.clear();
    const std::string path = "Stage/Refused" + std::to_string(file++);
    Write(path,
          std::string(R"({"objects": [{"name": "Prop", "components": [)") + c.component + "]}]}");
    EXPECT_EQ(Build(path), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.problem), std::string::npos) << warnings[0];
  }
}

struct StillCase {
  const char* name;
  const char* entry;    // the object with the gimmick that cannot work
  const char* still;    // the path of what must not move
  const char* problem;  // part of the one warning
};

TEST_F(GimmickLayoutTest, AGimmickThatCannotWorkLogsOnceAndStandsStillWhileTheStagePlays) {
  const StillCase cases[] = {
      {"an escalator with three of its points",
       R"({"name": "Escalator", "components": [{"type": "EscalatorPro", "destPoints": [[0,0,0],[0,0,1],[0,1,2]]}],
           "children": [{"name": "Stair", "position": [0, 0, 0.5], "body": {"kinematic": true},
                         "collider": {"type": "box"}, "components": [{"type": "Stair"}]}]})",
       "Escalator/Stair", "has 3 destPoints instead of 8"},
      {"an escalator without points",
       R"({"name": "Escalator", "components": [{"type": "EscalatorPro"}],
           "children": [{"name": "Stair", "position": [0, 0, 0.5], "body": {"kinematic": true},
                         "components": [{"type": "Stair"}]}]})",
       "Escalator/Stair", "has 0 destPoints instead of 8"},
      {"a car spawner with no templates",
       R"({"name": "Spawner", "components": [{"type": "CarGenerate", "carPrefab": []}]})",
       "Spawner", "has no carPrefab templates"},
      {"a car spawner without the field",
       R"({"name": "Spawner", "components": [{"type": "CarGenerate"}]})", "Spawner",
       "has no carPrefab templates"},
      {"a rotater on an object without a body",
       R"({"name": "Wheel", "collider": {"type": "box"}, "components": [{"type": "Rotater", "speed": 90}]})",
       "Wheel", "is on an object without a body"},
      {"a swing on an object without a body",
       R"({"name": "Crane", "collider": {"type": "box"}, "components": [{"type": "Swing"}]})",
       "Crane", "is on an object without a body"},
  };
  int file = 0;
  for (const StillCase& c : cases) {
    SCOPED_TRACE(c.name);
    warnings.clear();
    const std::string path = "Stage/Still" + std::to_string(file++);
    // The entry becomes objects[0], which the warning must name; Fan and Ball follow it in each
    // case to show that the rest of the stage still runs.
    Write(path, std::string(R"({"name": "Stage", "objects": [)") + c.entry + R"(,
      {"name": "Fan", "body": {"kinematic": true}, "components": [{"type": "Rotater", "speed": 90}]},
      {"name": "Ball", "position": [5, 3, 0], "body": {"mass": 1}, "collider": {"type": "sphere"}}
    ]})");
    GameObject* stage = Build(path);
    ASSERT_NE(stage, nullptr) << "the stage is built";
    GameObject* still = At(stage, c.still);
    // The pose is taken before the first frame, so a jump at the start would count as movement
    // too.
    const Vec3 position = still->GetTransform().Position();
    const Quat rotation = still->GetTransform().Rotation();
    Run(2);
    // One warning after 100 frames: the problem is not logged again on each step.
    ASSERT_EQ(warnings.size(), 1u);
    // The object named is the one that carries the gimmick: for Escalator/Stair the text before
    // the slash gives "Stage/Escalator". Without a slash find returns npos and substr keeps the
    // whole path, as in "Stage/Spawner".
    for (const std::string& part :
         {path, std::string("objects[0].components[0]"),
          "\"Stage/" + std::string(c.still).substr(0, std::string(c.still).find('/')) + "\"",
          std::string(c.problem)})
      EXPECT_NE(warnings[0].find(part), std::string::npos) << warnings[0] << " lacks " << part;
    ExpectNear(still->GetTransform().Position(), position);
    EXPECT_LT(engine::AngleBetween(still->GetTransform().Rotation(), rotation), 1e-3f);
    EXPECT_GT(engine::AngleBetween(At(stage, "Fan")->GetTransform().Rotation(), Quat{1, 0, 0, 0}),
              30)
        << "the working gimmick turns";
    // No ground is built here, so a ball let go at y = 3 falls past 0.
    EXPECT_LT(At(stage, "Ball")->GetTransform().Position().y, 0) << "the world steps";
    EXPECT_TRUE(Cars().empty());
    GameObject::Destroy(stage);
    Frame();
  }
}

}  // namespace
}  // namespace gimmick_test
