#pragma once
// Shared by the layout suites: a runtime with a real physics world and the camera logic, a
// resource store over a fresh temporary folder whose "Stage" and "Props" folders are read as
// layouts (with the renderer's pictures and materials and the sky files), a registry with two
// small test components, and a record of the errors logged meanwhile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutFields.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/LayoutRefs.h"

namespace scene_test {

// Turns about y; notes at wake what it could see, to show components wake with the whole tree
// in place.
class Spinner : public engine::Behaviour {
 public:
  float speed = 0;  // degrees per second
  engine::Ref<engine::GameObject> target;
  bool sawTargetAtWake = false;
  float speedAtWake = -1;

 protected:
  void OnWake() override {
    sawTargetAtWake = target.Get() != nullptr;
    speedAtWake = speed;
  }
};

// Spawns copies of its templates (a stand-in for a spawner gimmick's prefab list).
class Spawner : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Prefab>> templates;
  std::vector<engine::Vec3> points;
};

class LayoutFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbelin-scene-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    runtime_.AddSystem(&physics_);
    runtime_.AddSystem(&render_);
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) errors_.push_back(line);
    });
    engine::Log::SetConsoleEnabled(false);
    registry_.Register("Spinner", [](engine::LayoutFields& f) -> engine::ComponentRecipe {
      const float speed = f.Float("speed", 0, -3600, 3600);
      const engine::ObjectRef target = f.Path("target", false);
      return [speed, target](engine::GameObject& owner, engine::LayoutRefs& refs) {
        auto* spinner = owner.AddComponent<Spinner>();
        spinner->speed = speed;
        spinner->target.Reset(refs.Find(target));
      };
    });
    registry_.Register("Spawner", [](engine::LayoutFields& f) -> engine::ComponentRecipe {
      auto templates = f.Prefabs("templates");
      auto points = f.Vectors("points", 100);
      return [templates, points](engine::GameObject& owner, engine::LayoutRefs&) {
        auto* spawner = owner.AddComponent<Spawner>();
        spawner->templates = templates;
        spawner->points = points;
      };
    });
    store_.SetRoot(dir_);
    engine::LayoutLoader::RegisterLayoutFolder(store_, "Stage", registry_);
    engine::LayoutLoader::RegisterLayoutFolder(store_, "Props", registry_);
    engine::RenderAssetLoaders::Register(store_);
    engine::LayoutLoader::RegisterSkyLoader(store_);
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    engine::Log::SetConsoleEnabled(true);
    runtime_.DestroyAllObjects();
    runtime_.RemoveSystem(&render_);
    runtime_.RemoveSystem(&physics_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Writes `<dir>/<path><extension>` and makes the store see it.
  std::filesystem::path Write(const std::string& path, const std::string& text,
                              const std::string& extension = ".json") {
    const std::filesystem::path file = dir_ / (path + extension);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    store_.Rescan();
    return file;
  }
  engine::GameObject* Instantiate(const std::string& path) {
    auto prefab = store_.Load<engine::Prefab>(path);
    return prefab ? prefab->Instantiate() : nullptr;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_.Frame(engine::Clock::FixedStep);
  }
  static engine::GameObject* At(engine::GameObject* root, const std::string& path) {
    return root ? engine::LayoutRefs::Follow(*root, path) : nullptr;
  }

  std::filesystem::path dir_;
  engine::Runtime runtime_;
  engine::PhysicsSystem physics_;
  engine::RenderSystem render_{nullptr};
  engine::ResourceStore store_;
  engine::ComponentRegistry registry_;
  std::vector<std::string> errors_;
  int sink_ = 0;
};

}  // namespace scene_test
