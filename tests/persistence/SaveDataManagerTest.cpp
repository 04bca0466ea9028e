#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "engine/assets/DataDirectory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "persistence/PlatformDataPathProvider.h"
#include "persistence/SaveDataJson.h"
#include "persistence/SaveDataManager.h"
#include "tests/persistence/FileSizeLimit.h"
#include "tests/persistence/TempDir.h"

namespace {

class SaveDataManagerTest : public ::testing::Test {
 protected:
  SaveDataManagerTest() {
    engine::DataDirectory::Set(root.Path());
    logSink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) warnings.push_back(line);
    });
  }
  ~SaveDataManagerTest() override {
    engine::Log::RemoveSink(logSink);
    engine::DataDirectory::Set({});
  }

  // A store as a fresh process would have it: a new object, started.
  SaveDataManager& Start() {
    auto* store = engine::GameObject::Create("SaveDataManager")->AddComponent<SaveDataManager>();
    store->StartStore();
    return *store;
  }

  std::filesystem::path Directory() const {
    return SimpleFileSystem::PlatformDataPathProvider::GetDirectory();
  }
  std::filesystem::path File() const { return Directory() / "StageProgress.json"; }
  SaveData FileRecord() const { return SaveDataJson::Read(ReadFile(File())).value(); }
  std::vector<std::filesystem::path> AsideFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(Directory())) {
      if (entry.path().filename().string().rfind("StageProgress.json.corrupt-", 0) == 0) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  TempDir root;
  engine::Runtime runtime;
  std::vector<std::string> warnings;
  int logSink = 0;
};

}  // namespace

TEST_F(SaveDataManagerTest, FirstStartCreatesTheDirectoryAndWritesTheDefaultRecord) {
  ASSERT_FALSE(std::filesystem::exists(Directory()));
  SaveDataManager& store = Start();
  EXPECT_EQ(ReadFile(File()), SaveDataJson::Write(SaveData{}));
  EXPECT_EQ(store.Data(), SaveData{});
  EXPECT_FALSE(std::filesystem::exists(Directory() / "TemporaryFile"));
}

TEST_F(SaveDataManagerTest, UpdateScoreAppendsNewStagesAndOverwritesKnownOnesInPlace) {
  SaveDataManager& store = Start();
  store.UpdateScore("FirstHop", 120);
  store.UpdateScore("SofaFlip", 300);
  store.UpdateScore("FirstHop", 90);  // lower: stored as given
  const std::vector<StageData> expected = {{"FirstHop", 90}, {"SofaFlip", 300}};
  EXPECT_EQ(store.Data().Stages, expected);
  EXPECT_EQ(FileRecord().Stages, expected);
  EXPECT_EQ(store.GetHighScore("FirstHop"), 90);
  EXPECT_EQ(store.GetHighScore("firsthop"), 0);
  EXPECT_EQ(store.GetHighScore("NeverPlayed"), 0);
}

TEST_F(SaveDataManagerTest, LookupsTakeTheFirstOfDuplicateEntries) {
  std::filesystem::create_directories(Directory());
  WriteFile(File(),
            R"({"Stages": [{"StageName": "A", "Score": 1}, {"StageName": "A", "Score": 2}]})");
  SaveDataManager& store = Start();
  EXPECT_EQ(store.GetHighScore("A"), 1);
  store.UpdateScore("A", 5);
  EXPECT_EQ(FileRecord().Stages, (std::vector<StageData>{{"A", 5}, {"A", 2}}));
}

TEST_F(SaveDataManagerTest, StageOrderIsStoredOnlyInsideZeroToFortyOne) {
  SaveDataManager& store = Start();
  store.UpdateStageOrder(7);
  const std::string before = ReadFile(File());
  for (int rejected : {42, -1, 1000, -2147483647 - 1}) {
    store.UpdateStageOrder(rejected);
    EXPECT_EQ(store.GetStageOrder(), 7) << rejected;
    EXPECT_EQ(ReadFile(File()), before) << rejected;
  }
  store.UpdateStageOrder(41);
  EXPECT_EQ(FileRecord().StageOrder, 41);
  store.UpdateStageOrder(0);
  EXPECT_EQ(FileRecord().StageOrder, 0);
}

TEST_F(SaveDataManagerTest, CountsAreWrittenAtOnceAndSurviveARestart) {
  {
    SaveDataManager& store = Start();
    store.UpdateFailCount(store.GetFailCount() + 1);
    store.UpdateFailCount(store.GetFailCount() + 1);
    store.UpdateSuccessCount(store.GetSuccessCount() + 1);
    store.UpdateStageOrder(12);
    store.UpdateScore("BoxTower", 640);
    EXPECT_EQ(FileRecord().FailCount, 2);
  }
  SaveDataManager& restarted = Start();
  EXPECT_EQ(restarted.GetFailCount(), 2);
  EXPECT_EQ(restarted.GetSuccessCount(), 1);
  EXPECT_EQ(restarted.GetStageOrder(), 12);
  EXPECT_EQ(restarted.GetHighScore("BoxTower"), 640);
}

TEST_F(SaveDataManagerTest, AFileWithoutFailCountLoadsWithZeroFailures) {
  std::filesystem::create_directories(Directory());
  WriteFile(File(), R"({"Stages": [], "StageOrder": 5, "SuccessCount": 9})");
  SaveDataManager& store = Start();
  EXPECT_EQ(store.GetFailCount(), 0);
  EXPECT_EQ(store.GetStageOrder(), 5);
  EXPECT_EQ(store.GetSuccessCount(), 9);
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(SaveDataManagerTest, DeleteDataWritesTheDefaultRecordWhichARestartLoads) {
  SaveDataManager& store = Start();
  store.UpdateScore("Crosswalk", 500);
  store.UpdateStageOrder(30);
  store.DeleteData();
  EXPECT_EQ(ReadFile(File()), SaveDataJson::Write(SaveData{}));
  EXPECT_EQ(Start().Data(), SaveData{});
}

TEST_F(SaveDataManagerTest, AnOperationBeforeTheStartHandlerReadsTheFileInsteadOfDefaults) {
  std::filesystem::create_directories(Directory());
  WriteFile(File(), R"({"StageOrder": 17, "FailCount": 4})");
  auto* store = engine::GameObject::Create()->AddComponent<SaveDataManager>();
  store->UpdateSuccessCount(1);
  EXPECT_EQ(FileRecord().StageOrder, 17);
  EXPECT_EQ(FileRecord().FailCount, 4);
}

TEST_F(SaveDataManagerTest, AnUnreadableFileIsKeptAsideAndTheGameStartsFromTheDefaultRecord) {
  const char* const unreadable[] = {
      "{\"Stages\": [{\"StageName\": \"FirstHop\", \"Sco",  // truncated by a crash elsewhere
      "garbage",
      R"({"StageOrder": "one"})",
      R"({"FailCount": 4294967296})",
      "",
  };
  for (const char* text : unreadable) {
    std::filesystem::remove_all(Directory());
    std::filesystem::create_directories(Directory());
    WriteFile(File(), text);
    warnings.clear();
    SaveDataManager& store = Start();
    EXPECT_EQ(store.Data(), SaveData{}) << text;
    EXPECT_EQ(ReadFile(File()), SaveDataJson::Write(SaveData{})) << text;
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u) << text;
    EXPECT_EQ(ReadFile(aside[0]), text);
    ASSERT_EQ(warnings.size(), 1u) << text;
    EXPECT_NE(warnings[0].find(aside[0].filename().string()), std::string::npos) << warnings[0];
  }
}

TEST_F(SaveDataManagerTest, ASecondUnreadableFileNeverOverwritesTheFirstOneKeptAside) {
  std::filesystem::create_directories(Directory());
  WriteFile(File(), "first broken file");
  Start();
  WriteFile(File(), "second broken file");
  Start();
  std::vector<std::string> kept;
  for (const auto& file : AsideFiles()) kept.push_back(ReadFile(file));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST_F(SaveDataManagerTest, AFailedSaveReachesTheCallerAndKeepsThePreviousFile) {
  SaveDataManager& store = Start();
  store.UpdateScore("FirstHop", 150);
  const std::string before = ReadFile(File());
  {
    FileSizeLimit fullDisk(16);
    EXPECT_THROW(store.UpdateScore("SofaFlip", 200), std::system_error);
  }
  EXPECT_EQ(store.GetHighScore("SofaFlip"), 200);  // the record in memory holds the new value
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_FALSE(std::filesystem::exists(Directory() / "TemporaryFile"));
  store.UpdateStageOrder(3);  // the next save carries everything
  EXPECT_EQ(FileRecord().Stages.size(), 2u);
}
