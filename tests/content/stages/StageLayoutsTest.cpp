// The shipped stage, background, prop and material files, read from assets/ as the game reads
// them and built into a runtime with the stages' physics world.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/stages/StageLayouts.h"
#include "content/stages/StagePhysics.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/SkyMaterial.h"
#include "ingame/BossPuppet.h"
#include "ingame/CameraModel.h"
#include "ingame/CameraVM.h"
#include "ingame/gimmicks/CarGenerate.h"
#include "masterdata/MasterDataAssets.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {

using engine::Color;
using engine::GameObject;

class ShippedLayouts : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RenderAssetLoaders::Register(store_);  // the app registers it at start
    RegisterStageLayouts();
    runtime_.AddSystem(&physics_);
    runtime_.AddSystem(&render_);
    // Anything above Info counts as a problem. Tests that expect clean files assert that the list
    // is empty; the one with faulty layouts reads the message from it.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) problems_.push_back(line);
    });
    engine::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    // The sink goes first, so nothing logged during teardown is collected. The objects are
    // destroyed while physics and rendering are still attached, and then the systems leave in the
    // reverse of the order they joined.
    engine::Log::RemoveSink(sink_);
    engine::Log::SetConsoleEnabled(true);
    runtime_.DestroyAllObjects();
    runtime_.RemoveSystem(&render_);
    runtime_.RemoveSystem(&physics_);
  }

  // Null when the file does not load, so callers assert on the result before using it.
  GameObject* Instantiate(const std::string& path) {
    auto prefab = store_.Load<engine::Prefab>(path);
    return prefab ? prefab->Instantiate() : nullptr;
  }
  // Only whole fixed steps are run; a remainder shorter than one step is dropped.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / engine::Clock::FixedStep); i < n; ++i)
      runtime_.Frame(engine::Clock::FixedStep);
  }
  // Every object of the tree, depth first.
  static std::vector<GameObject*> Objects(GameObject* root) {
    std::vector<GameObject*> out{root};
    // The list is its own queue: children are appended behind the objects still waiting, so
    // parents come before their children and the tree is read level by level. The index and the
    // fresh size() matter, as push_back may move the storage and would break an iterator.
    for (size_t i = 0; i < out.size(); ++i)
      for (engine::Transform* child : out[i]->GetTransform().Children())
        out.push_back(&child->Owner());
    return out;
  }

  engine::ResourceStore& store_ = engine::ResourceStore::Default();
  engine::Runtime runtime_;
  engine::PhysicsSystem physics_{StagePhysics()};
  engine::RenderSystem render_{nullptr};
  std::vector<std::string> problems_;
  int sink_ = 0;
};

TEST_F(ShippedLayouts, EveryLayoutAndMaterialFileReadsWithoutAProblem) {
  size_t files = 0;
  for (const char* folder : {StageFolder, BgFolder, PropsFolder}) {
    for (const std::string& path : store_.List(folder)) {
      SCOPED_TRACE(path);
      // These two are skipped before the count, so they are neither loaded as prefabs nor part of
      // the total below.
      if (path == "Stage/FlipSandbox" || path == "Stage/GainerSandbox") continue;  // recipes
      EXPECT_NE(store_.Load<engine::Prefab>(path), nullptr);
      ++files;
    }
  }
  for (const std::string& path : store_.List(MaterialFolder)) {
    SCOPED_TRACE(path);
    // A file in this folder may be either kind, so the sky loader is tried only when the plain
    // material gives nothing. The first attempt on a sky file must itself log no problem, or the
    // check at the end fails.
    EXPECT_TRUE(store_.Load<engine::MaterialAsset>(path) || store_.Load<engine::SkyMaterial>(path));
    ++files;
  }
  // A lower bound, so that an empty or wrongly found folder cannot pass by having nothing to read.
  EXPECT_GE(files, 12u);
  EXPECT_TRUE(problems_.empty()) << problems_.front();
}

// Every stage of the table as the in-game scene finds it at its first stage order: the order's
// stage record names the stage and its background (the first four as they were first laid).
TEST_F(ShippedLayouts, EveryStageOfTheTableBuildsAPlayableStageWithItsBackground) {
  auto orders = MasterDataAssets::StageNormalOrder();
  auto stages = MasterDataAssets::StageNormal();
  const std::map<std::string, std::string> firstFour = {{"FirstHop", "House"},
                                                        {"SofaFlip", "House"},
                                                        {"GardenFence", "HouseOutSide"},
                                                        {"StationStairs", "Station"}};
  // Several orders may play the same stage. insert().second is false for a stage id already met,
  // so each stage is built once, with the order id of its first appearance.
  std::set<int> seen;
  for (const auto& order : orders->Values) {
    if (!seen.insert(order.StageId).second) continue;
    auto record = std::find_if(stages->Values.begin(), stages->Values.end(),
                               [&](const auto& s) { return s.StageId == order.StageId; });
    ASSERT_NE(record, stages->Values.end());
    SCOPED_TRACE(record->StageName);
    if (order.OrderId < 4) {
      // at() throws for a name outside the four, so a different stage among the first four orders
      // fails the test too.
      EXPECT_EQ(firstFour.at(record->StageName), record->BgName);
    }

    GameObject* stage = Instantiate(std::string(StageFolder) + "/" + record->StageName);
    GameObject* bg = Instantiate(std::string(BgFolder) + "/" + record->BgName);
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(bg, nullptr);

    // The character is the first child of "Player".
    engine::Transform* player = stage->GetTransform().FindChild("Player");
    ASSERT_NE(player, nullptr);
    ASSERT_GT(player->ChildCount(), 0);
    auto* character = player->Child(0)->Owner().GetComponent<PlayerViewModel>();
    ASSERT_NE(character, nullptr);
    // A search from the stage's root must find this same character, not another one elsewhere in
    // the tree.
    EXPECT_EQ(stage->GetComponentInChildren<PlayerViewModel>(), character);

    // The camera switch holds two cameras that follow the character's hips; the normal one
    // is live once it is bound.
    auto* cameras = stage->GetComponentInChildren<CameraVM>();
    ASSERT_NE(cameras, nullptr);
    ASSERT_NE(cameras->NormalCamera(), nullptr);
    ASSERT_NE(cameras->FinishCamera(), nullptr);
    EXPECT_NE(cameras->NormalCamera(), cameras->FinishCamera());
    const engine::Transform* hips = &character->hips_rb->OwnerTransform();
    EXPECT_EQ(cameras->NormalCamera()->Follow(), hips);
    EXPECT_EQ(cameras->FinishCamera()->LookAt(), hips);
    // Binding the model is what is expected to settle the priorities; the camera with the higher
    // one is live.
    cameras->Init(std::make_shared<CameraModel>());
    EXPECT_GT(cameras->NormalCamera()->Priority(), cameras->FinishCamera()->Priority());

    // Hazards in the warning colour, a pad and a goal in the reward colour, a kill floor.
    int killers = 0, clears = 0, goals = 0;
    bool killFloor = false;
    for (GameObject* o : Objects(stage)) {
      auto* renderer = o->GetComponent<engine::MeshRenderer>();
      auto* collider = o->GetComponent<engine::Collider>();
      // Only killers that can be seen are counted and held to the warning look. Killers without a
      // renderer are left to the kill floor check below.
      if (o->CompareTag("Killer") && renderer) {
        ++killers;
        EXPECT_EQ(renderer->GetMaterial().color, Color::Hex(0xff4d4f)) << o->Name();
        EXPECT_EQ(renderer->GetMaterial().pattern, engine::Pattern::Stripes) << o->Name();
      }
      // The kill floor is an unseen collider tagged Killer more than 5 units below the origin. One
      // at y = -4 would not count; one at y = -6 does, and a single one is enough.
      if (o->CompareTag("Killer") && !renderer && collider)
        killFloor = killFloor || o->GetTransform().Position().y < -5;
      if (o->CompareTag("Clear") && collider) ++clears;
      if (o->CompareTag("Goal") && collider) ++goals;
      for (const char* tag : {"Clear", "Goal"}) {
        // Colour is checked on what is drawn, while the counts above need a collider, so a goal
        // may be split into a visible object and a separate trigger.
        if (o->CompareTag(tag) && renderer) {
          EXPECT_EQ(renderer->GetMaterial().color, Color::Hex(0x37d67a)) << o->Name();
        }
      }
    }
    // Something to fear: killer props, the cars of a spawner, or a boss not to knock over.
    const bool cars = stage->GetComponentInChildren<CarGenerate>() != nullptr;
    const bool boss = stage->GetComponentInChildren<BossPuppet>(true) != nullptr;
    // Any one of the three will do: a stage whose only danger is its car spawner has no killer
    // prop to count.
    EXPECT_TRUE(killers >= 1 || cars || boss);
    EXPECT_GE(clears, 1);
    EXPECT_GE(goals, 1);
    EXPECT_TRUE(killFloor);

    // Played as the game plays it: the character stands on its platform, nothing touches it
    // before the run and it keeps standing (the first jump is possible after 1 s).
    auto model = std::make_shared<PlayerModel>(record->BgName, order.OrderId);
    character->Init(model);
    // Taken before the run, as the height to measure the hips from afterwards.
    const float feet = player->Position().y;
    Run(1.5f);
    EXPECT_FALSE(model->IsFinish().Value());
    EXPECT_FALSE(character->HasCrashed());
    EXPECT_FALSE(model->IsClear().Value());
    // With the player object at y = 0 the hips must end between 0.89 and 1.09: lower means the
    // character sank or fell over, higher that it was thrown up.
    EXPECT_NEAR(character->hips_rb->Position().y - feet, 0.99f, 0.1f) << "standing on its platform";
    EXPECT_TRUE(problems_.empty()) << problems_.front();

    // Both are destroyed and a frame is run before the next pair is built, so one stage's
    // colliders and character cannot disturb the next.
    GameObject::Destroy(stage);
    GameObject::Destroy(bg);
    runtime_.Frame(engine::Clock::FixedStep);
  }
}

TEST_F(ShippedLayouts, TheNightSkyIsADeepBlueGradientWithStarsAndACoolerDimmerLight) {
  auto night = store_.Load<engine::SkyMaterial>(NightSkyPath);
  ASSERT_NE(night, nullptr);
  // A reference into the sky material, valid as long as night holds it.
  const engine::SkyLookSettings& look = night->Look();
  const engine::SkyLookSettings day = engine::SkyLookSettings::For(engine::SkyLook::Day);
  EXPECT_EQ(look.sky.top, Color::Hex(0x0b1d3a));
  EXPECT_EQ(look.sky.horizon, Color::Hex(0x2a4572));
  EXPECT_GT(look.sky.starDensity, 0);
  EXPECT_LT(look.sky.starDensity, 0.1f) << "a few small stars";
  EXPECT_GT(look.lightColor.b, look.lightColor.r) << "a cooler light than the warm sun";
  EXPECT_LT(look.lightIntensity, day.lightIntensity);
  // Fog in the horizon's colour lets distant scenery fade into the sky without a visible edge.
  EXPECT_EQ(look.fog, look.sky.horizon);
  // Until here only the loaded file was read; Apply must carry its look over to the render system.
  night->Apply();
  EXPECT_EQ(render_.Look().sky.top, Color::Hex(0x0b1d3a));
}

// Scenery for one time of day is kept only under its sky: the lamp's glow at night, the sunlit
// pane by day, whichever sky the stage switched to before building.
TEST_F(ShippedLayouts, TimeOfDayKeepsSceneryOnlyUnderItsSky) {
  // The glow is a child of a lamp that has no time of day of its own, so the test can tell hiding
  // the child from hiding the whole lamp.
  const std::string text = R"({"objects": [
      {"name": "Lamp", "shape": {"type": "box"}, "children": [
        {"name": "Glow", "shape": {"type": "sphere"},
         "components": [{"type": "TimeOfDay", "show": "night"}]}]},
      {"name": "Pane", "shape": {"type": "box"},
       "components": [{"type": "TimeOfDay", "show": "day"}]}]})";
  auto prefab = engine::LayoutLoader::LayoutFromText(text, "Bg/Test", &store_,
                                                     engine::ComponentRegistry::Default());
  ASSERT_NE(prefab, nullptr);
  auto night = store_.Load<engine::SkyMaterial>(NightSkyPath);
  ASSERT_NE(night, nullptr);
  struct Case {
    const char* sky;
    // Whether each object is expected to be active under that sky.
    bool glow, pane;
  };
  for (const Case& c : {Case{"day", false, true}, Case{"night", true, false}}) {
    SCOPED_TRACE(c.sky);
    // The sky is set before the prefab is instantiated, because that is the order being tested.
    // The same prefab is built once per case, so the outcome must come from the current sky and
    // not from the parse.
    if (std::string(c.sky) == "night")
      night->Apply();
    else
      render_.SetSkyLook(engine::SkyLook::Day);
    GameObject* root = prefab->Instantiate();
    ASSERT_NE(root, nullptr);
    engine::Transform* lamp = root->GetTransform().FindChild("Lamp");
    ASSERT_NE(lamp, nullptr);
    // The lamp stays under both skies; only its glow comes and goes.
    EXPECT_TRUE(lamp->Owner().ActiveInHierarchy());
    EXPECT_EQ(lamp->FindChild("Glow")->Owner().ActiveInHierarchy(), c.glow);
    EXPECT_EQ(root->GetTransform().FindChild("Pane")->Owner().ActiveInHierarchy(), c.pane);
    // The old tree is gone before the next case builds one with the same names.
    GameObject::Destroy(root);
    runtime_.Frame(engine::Clock::FixedStep);
  }
  render_.SetSkyLook(engine::SkyLook::Day);
  EXPECT_TRUE(problems_.empty()) << problems_.front();
}

TEST_F(ShippedLayouts, ATimeOfDayWithoutItsSkyFailsTheFileNamingTheField) {
  // First the field is missing, then it holds a word that is neither day nor night; both must fail
  // in the same way.
  for (const char* component :
       {R"({"type": "TimeOfDay"})", R"({"type": "TimeOfDay", "show": "dusk"})"}) {
    SCOPED_TRACE(component);
    // Without this the second case would still hold the first one's message and the count of one
    // would fail.
    problems_.clear();
    const std::string text =
        std::string(R"({"objects": [{"name": "Glow", "components": [)") + component + "]}]}";
    EXPECT_EQ(engine::LayoutLoader::LayoutFromText(text, "Bg/Test", &store_,
                                                   engine::ComponentRegistry::Default()),
              nullptr);
    // Exactly one message: the fault is reported once, with no follow-up errors. ASSERT also
    // guards the index on the next line.
    ASSERT_EQ(problems_.size(), 1u);
    // The message must give the path to the field, counted from zero: the first component of the
    // first object.
    EXPECT_NE(problems_[0].find("objects[0].components[0].show"), std::string::npos)
        << problems_[0];
  }
}

}  // namespace
