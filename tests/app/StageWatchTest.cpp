// --watch: a stage layout changed on disk while its game scene runs is read again and the
// scene rebuilt from it; a broken one keeps the stage that was there and shows its error. The
// game plays from a copy of the asset folder, whose first stage's layout the test edits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/StageTrial.h"
#include "app/StageWatcher.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "ingame/SceneReload.h"

namespace {

namespace fs = std::filesystem;

class StageWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    assets = fs::temp_directory_path() / ("quorbelin-watch-" + std::to_string(::getpid()));
    fs::remove_all(assets);
    fs::copy(QUORBELIN_ASSETS_DIR, assets,
             fs::copy_options::recursive | fs::copy_options::skip_symlinks);
    previousRoot = engine::ResourceStore::Default().Root();
    engine::ResourceStore::Default().SetRoot(assets);
    std::ifstream in(Layout());
    std::stringstream text;
    text << in.rdbuf();
    original = text.str();
  }
  void TearDown() override {
    engine::ResourceStore::Default().Unregister("Stage/FirstHop");
    engine::ResourceStore::Default().Unregister("Bg/House");
    engine::ResourceStore::Default().SetRoot(previousRoot);
    fs::remove_all(assets);
    engine::Log::SetConsoleEnabled(true);
  }
  fs::path Layout() const { return assets / "Stage" / "FirstHop.json"; }
  // Writes the layout with `edit` applied and moves its time on, as an editor's save does.
  void Save(const std::string& text, int secondsLater) {
    std::ofstream(Layout(), std::ios::trunc) << text;
    fs::last_write_time(Layout(),
                        fs::last_write_time(Layout()) + std::chrono::seconds(secondsLater));
  }

  fs::path assets, previousRoot;
  std::string original;
};

TEST_F(StageWatchTest, AChangedLayoutIsRebuiltAndABrokenOneKeepsTheStageWithItsErrorShown) {
  // A new object in the layout, then the same layout with a field of the wrong type.
  const std::string marked = [&] {
    std::string text = original;
    text.replace(text.find("\"objects\": ["), 12,
                 "\"objects\": [\n    {\"name\": \"WatchMark\", \"position\": [0, 3, 0]},");
    return text;
  }();
  std::string broken = marked;
  broken.replace(broken.find("\"position\": [0, 3, 0]"), 21, "\"position\": \"high\"");

  StageWatcher* watcher = nullptr;  // lives as long as the run
  int reloads = -1;
  bool markBuilt = false, markKept = false;
  std::string errorShown;
  StageTrialSettings settings;
  settings.toTheLimit = true;
  settings.maxSeconds = 1;
  settings.onFrame = [&](uint64_t frame) {
    if (frame == 2) {
      watcher = StageWatcher::Create();
      watcher->Look(false);  // the files as they are: nothing to do
      EXPECT_EQ(watcher->Reloads(), 0);
      Save(marked, 2);
      watcher->Look(false);
    }
    if (frame == 5) {
      markBuilt = engine::GameObject::FindByName("WatchMark") != nullptr;
      Save(broken, 4);
      watcher->Look(false);
      errorShown = watcher->Error();
    }
    if (frame == 8) {
      markKept = engine::GameObject::FindByName("WatchMark") != nullptr;
      ReloadActiveScene();  // a retry while the file is broken
    }
    if (frame == 12) {
      markKept &= engine::GameObject::FindByName("WatchMark") != nullptr;
      reloads = watcher->Reloads();
    }
  };
  RunStageScript("", "nothing", settings);
  ASSERT_NE(watcher, nullptr);
  EXPECT_TRUE(markBuilt) << "the changed layout was built";
  EXPECT_EQ(reloads, 1) << "the broken layout rebuilt nothing";
  EXPECT_TRUE(markKept) << "the last good stage stayed, also through a retry";
  EXPECT_NE(errorShown.find("Stage/FirstHop.json"), std::string::npos) << errorShown;
  EXPECT_NE(errorShown.find("position"), std::string::npos) << errorShown;
}

// The camera is carried over a rebuild: the rebuilt stage is first seen from where the camera
// was (well down the run, far from the start's shot), and the camera travels from there to the
// stage's shot without a cut; a plain retry, for comparison, cuts to the start's shot.
TEST_F(StageWatchTest, TheCameraIsKeptAcrossARebuild) {
  constexpr uint64_t ChangedAt = 100;
  std::string moved = original;
  moved.replace(moved.find("\"objects\": ["), 12,
                "\"objects\": [\n    {\"name\": \"WatchMark\", \"position\": [0, 3, 0]},");
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "a changed layout" : "a retry");
    StageWatcher* watcher = nullptr;  // lives as long as the run
    int reloads = -1;
    std::vector<engine::Vec3> places;  // the camera after each frame
    std::vector<uint64_t> cameras;     // its object
    StageTrialSettings settings;
    settings.toTheLimit = true;
    settings.maxSeconds = 2.5;
    settings.onFrame = [&](uint64_t frame) {
      const auto* camera = engine::GameObject::FindComponent<engine::Camera>();
      places.push_back(camera ? camera->OwnerTransform().Position() : engine::Vec3(0));
      cameras.push_back(camera ? camera->Owner().Id() : 0);
      if (frame == 2) {
        watcher = StageWatcher::Create();
        watcher->Look(false);
      }
      if (frame == ChangedAt && watched) {
        Save(moved, 2);
        watcher->Look(false);
      }
      if (frame == ChangedAt && !watched) ReloadActiveScene();
      if (frame == ChangedAt + 5) reloads = watcher->Reloads();
    };
    // A hop, so that the camera has followed the character away from the start.
    RunStageScript("0.5 press\n1.0 release\n", "hop", settings);
    ASSERT_GT(places.size(), ChangedAt + 40);
    const engine::Vec3 before = places[ChangedAt - 1];
    const engine::Vec3 start = places[2];  // the start's shot
    ASSERT_GT(glm::length(before - start), 0.3f) << "the camera moved off the start's shot";
    ASSERT_NE(cameras[ChangedAt + 1], cameras[ChangedAt - 1]) << "the scene was rebuilt";
    if (watched) {
      EXPECT_EQ(reloads, 1);
      EXPECT_LT(glm::length(places[ChangedAt] - before), 1e-4f)
          << "the rebuilt stage's first frame is seen from where the camera was";
      // Every frame after the rebuild moves the camera a little, from where it was to the
      // start's shot, which it reaches once the blend is over.
      float largest = glm::length(places[ChangedAt + 1] - before);
      for (uint64_t f = ChangedAt + 2; f < places.size(); ++f)
        largest = std::max(largest, glm::length(places[f] - places[f - 1]));
      EXPECT_LT(largest, 0.1f) << "no cut";
      EXPECT_LT(glm::length(places.back() - start), 0.05f);
    } else {
      EXPECT_LT(glm::length(places[ChangedAt + 2] - start), 0.05f) << "a retry cuts";
    }
  }
}

}  // namespace
