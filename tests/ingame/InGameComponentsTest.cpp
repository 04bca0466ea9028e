// The in-game scripts as stage layouts name them: their fields reach the components, the
// ready-made boss and spectator come in as prefabs, and a bad field refuses the file with one
// line naming it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/character/BossCharacter.h"
#include "content/character/SpectatorFigure.h"
#include "engine/anim/FigureAnimator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/LayoutRefs.h"
#include "ingame/BossPuppet.h"
#include "ingame/CameraOrbit.h"
#include "ingame/InGameComponents.h"
#include "ingame/LookAtController.h"
#include "ingame/PostProcessingVM.h"

namespace {

class InGameComponentsTest : public ::testing::Test {
 protected:
  InGameComponentsTest() {
    // The scripts go into the fixture's own registry, which Read passes to the loader. The boss
    // and the spectator are prefabs, which Read looks up in the default store.
    RegisterInGameComponents(registry);
    RegisterBossCharacter();
    RegisterSpectator();
    sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) errors.push_back(line);
    });
    // The bad-field cases cause errors on purpose. The switch is global, so the destructor turns
    // it back on.
    engine::Log::SetConsoleEnabled(false);
  }
  ~InGameComponentsTest() override {
    // The sink holds a pointer to this fixture and must go before the fixture does. Removed first,
    // it also records nothing that is logged while the objects are destroyed.
    engine::Log::RemoveSink(sink);
    engine::Log::SetConsoleEnabled(true);
    runtime.DestroyAllObjects();
  }
  // Takes the objects as a comma-separated list without the outer brackets. "Stage/Test" is the
  // name that error lines and the puppet's source carry. The result is null when the file is
  // refused.
  std::shared_ptr<engine::Prefab> Read(const std::string& objects) {
    return engine::LayoutLoader::LayoutFromText(R"({"name": "Test", "objects": [)" + objects + "]}",
                                                "Stage/Test", &engine::ResourceStore::Default(),
                                                registry);
  }
  // Gives null both for a path that leads nowhere and for an object without the component, so a
  // missing piece shows as a failed check rather than a crash.
  template <class T>
  static T* On(engine::GameObject* root, const std::string& path) {
    engine::GameObject* o = engine::LayoutRefs::Follow(*root, path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  engine::Runtime runtime;
  engine::ComponentRegistry registry;
  std::vector<std::string> errors;
  int sink = 0;
};

TEST_F(InGameComponentsTest, EveryFieldReachesItsComponentAndThePrefabsComeWhole) {
  // References such as target and bodyBone are written as paths from the layout's root, so the
  // head bone needs its full path, Figure/Spine/Neck.
  auto layout = Read(R"(
    {"name": "Target"},
    {"name": "Eye", "components": [{"type": "CameraOrbit", "target": "Target", "distance": 4,
                                    "orbitSpeed": 0.5, "orbitAxis": [1, 0, 0]},
                                   {"type": "PostProcessingVM"}]},
    {"name": "Figure", "children": [{"name": "Spine", "children": [{"name": "Neck"}]}],
     "components": [{"type": "FigureAnimator", "bodyBone": "Figure/Spine",
                     "headBone": "Figure/Spine/Neck", "bodyReach": 20, "headReach": 60},
                    {"type": "LookAtController"}]},
    {"name": "Boss", "children": [{"name": "Rig", "children": [{"name": "Puppet",
     "components": [{"type": "BossPuppet", "maxTiltDegrees": 30, "minHeightRatio": 0.5,
                     "limpSpring": 0.2, "maxUprightTorque": 12, "ankleGain": 5}]}]}]},
    {"name": "BossSpot", "children": [{"prefab": "Character/Boss"}]},
    {"name": "Crowd", "children": [{"prefab": "Character/Spectator"}]})");
  // The first error is added to the message only if there is one, since errors[0] on an empty
  // vector is undefined.
  ASSERT_NE(layout, nullptr) << (errors.empty() ? "" : errors[0]);
  engine::GameObject* root = layout->Instantiate();
  ASSERT_NE(root, nullptr);

  auto* orbit = On<CameraOrbit>(root, "Eye");
  ASSERT_NE(orbit, nullptr);
  // Compares addresses: the reference must point at the Target of this very instance, not merely
  // at an object with the same name.
  EXPECT_EQ(orbit->target.Get(), &engine::LayoutRefs::Follow(*root, "Target")->GetTransform());
  EXPECT_EQ(orbit->distance, 4);
  EXPECT_EQ(orbit->orbitSpeed, 0.5f);
  EXPECT_EQ(orbit->orbitAxis, (engine::Vec3{1, 0, 0}));
  EXPECT_NE(On<PostProcessingVM>(root, "Eye"), nullptr);
  EXPECT_NE(On<engine::FigureAnimator>(root, "Figure"), nullptr);
  EXPECT_NE(On<LookAtController>(root, "Figure"), nullptr);

  auto* puppet = On<BossPuppet>(root, "Boss/Rig/Puppet");
  ASSERT_NE(puppet, nullptr);
  EXPECT_EQ(puppet->maxTiltDegrees, 30);
  EXPECT_EQ(puppet->minHeightRatio, 0.5f);
  EXPECT_EQ(puppet->limpSpring, 0.2f);
  // In the file the balance values stand flat beside maxTiltDegrees, but they land in the nested
  // balance struct.
  EXPECT_EQ(puppet->balance.maxUprightTorque, 12);
  EXPECT_EQ(puppet->balance.ankleGain, 5);
  EXPECT_EQ(puppet->balance.uprightStrength, BossBalance{}.uprightStrength) << "left out: default";
  EXPECT_NE(puppet->source.find("Stage/Test"), std::string::npos) << "for its log lines";

  // A prefab brings its own root object, here named Boss, so the path has one more step than the
  // place it was put in.
  EXPECT_NE(On<BossPuppet>(root, "BossSpot/Boss/Rig/Puppet"), nullptr);
  EXPECT_NE(engine::LayoutRefs::Follow(*root, "BossSpot/Boss/Rig/hips"), nullptr);
  EXPECT_NE(On<LookAtController>(root, "Crowd/Spectator"), nullptr);
}

struct BadField {
  const char* what;
  const char* component;
  const char* field;  // as the line must name it
};

// The cases cover a wrong type, a number out of range, a reference that does not resolve and an
// unknown field name.
TEST_F(InGameComponentsTest, ABadFieldRefusesTheFileWithOneLineNamingIt) {
  for (const BadField c : {
           BadField{"a tilt that is a word", R"({"type": "BossPuppet", "maxTiltDegrees": "steep"})",
                    "maxTiltDegrees"},
           BadField{"a height share above one", R"({"type": "BossPuppet", "minHeightRatio": 2})",
                    "minHeightRatio"},
           BadField{"a negative distance", R"({"type": "CameraOrbit", "distance": -1})",
                    "distance"},
           BadField{"a target that leads nowhere",
                    R"({"type": "CameraOrbit", "target": "Nowhere"})", "target"},
           BadField{"a misspelt field", R"({"type": "LookAtController", "weight": 1})", "weight"},
       }) {
    SCOPED_TRACE(c.what);
    // The vector collects over the whole test, and the count below is for this case alone.
    errors.clear();
    // The layout is only read, never instantiated, so even the target that leads nowhere must be
    // found while reading.
    EXPECT_EQ(Read(std::string(R"({"name": "Thing", "components": [)") + c.component + "]}"),
              nullptr);
    // Exactly one line: a bad field must not set off further errors after the first.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Stage/Test"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
  }
}

}  // namespace
