#pragma once
// A runtime with the stores a run uses, on real files: the application data directory is a
// fresh temp folder (the progress file "SaveData/Shared/StageProgress.json" and the preference
// store live there), with the stage-progress store and the template language manager running.
// Warnings and errors logged during a test are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "masterdata/LanguageManager.h"
#include "masterdata/StageNormalDTO.h"
#include "masterdata/StageNormalOrderDTO.h"
#include "persistence/PlatformDataPathProvider.h"
#include "persistence/SaveDataJson.h"
#include "persistence/SaveDataManager.h"
#include "tests/persistence/TempDir.h"

namespace ingame_test {

using Shared::Database::Game::StageNormalDTO;
using Shared::Database::Game::StageNormalOrderDTO;

class StoresFixture : public ::testing::Test {
 protected:
  StoresFixture() {
    engine::DataDirectory::Set(data.Path());
    engine::Preferences::Close();
    sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) warnings.push_back(line);
    });
    engine::Log::SetConsoleEnabled(false);
  }
  ~StoresFixture() override {
    engine::Log::RemoveSink(sink);
    engine::Log::SetConsoleEnabled(true);
    engine::Preferences::Close();
    engine::DataDirectory::Set({});
  }

  // The stores as a process has them once its first scene woke: persistent managers (made
  // once; a second call keeps the running ones).
  void StartStores() {
    if (!SaveDataManager::I())
      engine::GameObject::Create("SaveDataManager")->AddComponent<SaveDataManager>()->StartStore();
    if (!LanguageManager::I())
      engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
  }
  SaveDataManager& Progress() { return *SaveDataManager::I(); }
  // The progress record as the file holds it now.
  SaveData FileRecord() const {
    const std::string file =
        SimpleFileSystem::PlatformDataPathProvider::GetDirectory() + "/StageProgress.json";
    return SaveDataJson::Read(ReadFile(file)).value();
  }
  // A progress file written before the game starts.
  void WriteProgress(const std::string& json) {
    const std::string directory = SimpleFileSystem::PlatformDataPathProvider::GetDirectory();
    std::filesystem::create_directories(directory);
    WriteFile(directory + "/StageProgress.json", json);
  }

  static StageNormalDTO Stage(int clearScore, const std::string& name = "Ramp",
                              const std::string& bg = "Park") {
    StageNormalDTO s;
    s.StageId = 7;
    s.StageName = name;
    s.ClearScore = clearScore;
    s.BgName = bg;
    s.StageNameJP = "坂道";
    s.StageNameEN = "The Ramp";
    return s;
  }
  static StageNormalOrderDTO Order(int orderId, int stageId = 7) {
    return {.OrderId = orderId, .StageId = stageId, .IsRepeat = 0};
  }

  TempDir data;
  engine::Runtime runtime;
  std::vector<std::string> warnings;
  int sink = 0;
};

}  // namespace ingame_test
