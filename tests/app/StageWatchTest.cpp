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

}  // namespace
