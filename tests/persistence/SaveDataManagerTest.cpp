/*
 * Runs the save store against real files in a temporary data folder and compares three things: the
 * values the store answers, the bytes on disk and the warnings logged. Start loads or creates the
 * file, each accepted update saves the whole record at once, and a second Start stands for a
 * restart because it has only the file to go by. Damaged files are copied aside under a new name
 * and replaced by what could be read. Failed saves leave the old file alone while the store goes
 * on from memory.
 */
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
#include "tests/support/AsNobody.h"

namespace {

class SaveDataManagerTest : public ::testing::Test {
 protected:
  SaveDataManagerTest() {
    // The store finds its file through this global folder, so it must be set before a store
    // starts.
    engine::DataDirectory::Set(root.Path());
    logSink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      // Errors are gathered along with warnings, so the size checks below count both.
      if (level != engine::LogLevel::Info) warnings.push_back(line);
    });
  }
  ~SaveDataManagerTest() override {
    // Taken out first because `runtime` outlives `warnings` and could still log into the destroyed
    // vector.
    engine::Log::RemoveSink(logSink);
    engine::DataDirectory::Set({});
  }

  // A store as a fresh process would have it: a new object, started.
  SaveDataManager& Start() {
    // Adds another store without removing an earlier one; a test that restarts should use only the
    // newest reference.
    auto* store = engine::GameObject::Create("SaveDataManager")->AddComponent<SaveDataManager>();
    store->StartStore();
    return *store;
  }

  std::filesystem::path Directory() const {
    return SimpleFileSystem::PlatformDataPathProvider::GetDirectory();
  }
  std::filesystem::path File() const { return Directory() / "StageProgress.json"; }
  // A file that is not a JSON object makes value() throw, which fails the calling test.
  SaveData FileRecord() const { return SaveDataJson::Read(ReadFile(File())).value(); }
  bool TemporaryLeft() const {
    // Throws if the save folder does not exist yet, so call this only after a store has started.
    for (const auto& entry : std::filesystem::directory_iterator(Directory())) {
      if (entry.path().filename().string().starts_with("TemporaryFile")) return true;
    }
    return false;
  }
  std::vector<std::filesystem::path> AsideFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(Directory())) {
      // With a start position of 0, rfind can match only at the beginning of the name, which makes
      // this a prefix test.
      if (entry.path().filename().string().rfind("StageProgress.json.corrupt-", 0) == 0) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  // Declared first and so destroyed last, after the runtime whose stores use the folder.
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
  EXPECT_FALSE(TemporaryLeft());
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
  // Names are case-sensitive, and an unknown stage answers 0, the same as a stored score of 0.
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
  // The update changes only the entry that the lookup finds; the second "A" keeps its 2.
  EXPECT_EQ(FileRecord().Stages, (std::vector<StageData>{{"A", 5}, {"A", 2}}));
}

TEST_F(SaveDataManagerTest, StageOrderIsStoredOnlyInsideZeroToFortyOne) {
  SaveDataManager& store = Start();
  store.UpdateStageOrder(7);
  const std::string before = ReadFile(File());
  // Comparing the file's bytes as well shows that a rejected order reaches neither memory nor
  // disk.
  for (int rejected : {42, -1, 1000, -2147483647 - 1}) {
    store.UpdateStageOrder(rejected);
    EXPECT_EQ(store.GetStageOrder(), 7) << rejected;
    EXPECT_EQ(ReadFile(File()), before) << rejected;
  }
  // Both ends of the range, 41 and 0, are valid orders.
  store.UpdateStageOrder(41);
  EXPECT_EQ(FileRecord().StageOrder, 41);
  store.UpdateStageOrder(0);
  EXPECT_EQ(FileRecord().StageOrder, 0);
}

TEST_F(SaveDataManagerTest, CountsAreWrittenAtOnceAndSurviveARestart) {
  {
    SaveDataManager& store = Start();
    // The update stores the number it is given, so adding one is up to the caller.
    store.UpdateFailCount(store.GetFailCount() + 1);
    store.UpdateFailCount(store.GetFailCount() + 1);
    store.UpdateSuccessCount(store.GetSuccessCount() + 1);
    store.UpdateStageOrder(12);
    store.UpdateScore("BoxTower", 640);
    // Read before any restart, which shows that the save does not wait for shutdown.
    EXPECT_EQ(FileRecord().FailCount, 2);
  }
  SaveDataManager& restarted = Start();
  EXPECT_EQ(restarted.GetFailCount(), 2);
  EXPECT_EQ(restarted.GetSuccessCount(), 1);
  EXPECT_EQ(restarted.GetStageOrder(), 12);
  EXPECT_EQ(restarted.GetHighScore("BoxTower"), 640);
}

TEST_F(SaveDataManagerTest, AClearKeepsItsCountScoreAndStageOrderInOneWrite) {
  {
    SaveDataManager& store = Start();
    EXPECT_EQ(store.GetClearedOrder(), -1) << "no clear recorded";
    store.UpdateStageOrder(5);
    store.RecordClear("ParkBench", 5, 520);
    // One call sets the score, raises the success count from 0 to 1 and records cleared order 5;
    // the current stage order stays as UpdateStageOrder left it.
    EXPECT_EQ(FileRecord(), (SaveData{{{"ParkBench", 520}}, 5, 0, 1, 5}));
    // Without a score the clear still counts, but the stage gets no entry in the list.
    store.RecordClear("GardenFence", 2, std::nullopt);
    EXPECT_EQ(store.GetClearedOrder(), 5) << "the highest cleared order stays";
    // An order outside the range is left out while the clear itself is counted, so the count goes
    // 1, 2, 3 and the cleared order stays 5.
    store.RecordClear("GardenFence", 42, std::nullopt);
    EXPECT_EQ(FileRecord(), (SaveData{{{"ParkBench", 520}}, 5, 0, 3, 5})) << "no order 42";
  }
  EXPECT_EQ(Start().GetClearedOrder(), 5);
}

TEST_F(SaveDataManagerTest, AClearedOrderOutsideTheStageOrdersReadsAsNoneWithALogLine) {
  struct Case {
    const char* stored;  // the key as the file holds it, or nothing
    int read;
    bool logged;
  };
  // A stored -1 means no clear and is accepted quietly, whereas 42 and -7 also read as -1 but are
  // logged.
  const Case cases[] = {{"", -1, false},
                        {R"(, "ClearedOrder": 41)", 41, false},
                        {R"(, "ClearedOrder": -1)", -1, false},
                        {R"(, "ClearedOrder": 42)", -1, true},
                        {R"(, "ClearedOrder": -7)", -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    std::filesystem::remove_all(Directory());
    std::filesystem::create_directories(Directory());
    WriteFile(File(), std::string(R"({"StageOrder": 3, "SuccessCount": 2)") + c.stored + "}");
    warnings.clear();
    SaveDataManager& store = Start();
    EXPECT_EQ(store.GetClearedOrder(), c.read);
    EXPECT_EQ(store.GetSuccessCount(), 2);
    EXPECT_EQ(warnings.size(), c.logged ? 1u : 0u);
    // An out-of-range value is still a readable number, so the file is corrected on load and not
    // put aside.
    EXPECT_TRUE(AsideFiles().empty());
  }
}

TEST_F(SaveDataManagerTest, AFileWithoutFailCountLoadsWithZeroFailures) {
  std::filesystem::create_directories(Directory());
  WriteFile(File(), R"({"Stages": [], "StageOrder": 5, "SuccessCount": 9})");
  SaveDataManager& store = Start();
  EXPECT_EQ(store.GetFailCount(), 0);
  EXPECT_EQ(store.GetStageOrder(), 5);
  EXPECT_EQ(store.GetSuccessCount(), 9);
  // A missing key is not damage: it takes its default and nothing is put aside.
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
  // StartStore is left out on purpose. The update must load the file first, or its save would
  // replace 17 and 4 with defaults.
  auto* store = engine::GameObject::Create()->AddComponent<SaveDataManager>();
  store->UpdateSuccessCount(1);
  EXPECT_EQ(FileRecord().StageOrder, 17);
  EXPECT_EQ(FileRecord().FailCount, 4);
}

TEST_F(SaveDataManagerTest, AFileWithUnreadablePartsIsKeptAsideAndEveryFieldThatReadsIsKept) {
  struct Case {
    std::string text;
    SaveData expected;
  };
  // Text that cannot be parsed gives the whole default record, while a bad field costs only
  // itself. For 4294967296 the expected 0 would also come from cutting the number to 32 bits; the
  // file put aside and the warning below are what show it was refused.
  const Case cases[] = {
      {"{\"Stages\": [{\"StageName\": \"FirstHop\", \"Sco", {}},  // truncated by a crash
      {"garbage", {}},
      {"", {}},
      {R"({"StageOrder": "one", "FailCount": 3})", {{}, 0, 3, 0}},
      {R"({"FailCount": 4294967296, "SuccessCount": 8})", {{}, 0, 0, 8}},
      // A text where one score should be: the other scores, the order and the counts stay.
      {R"({"Stages": [{"StageName": "FirstHop", "Score": 120}, {"StageName": "SofaFlip",
          "Score": "abc"}, {"StageName": "Escalator", "Score": 310}], "StageOrder": 9,
          "FailCount": 2, "SuccessCount": 7})",
       {{{"FirstHop", 120}, {"SofaFlip", 0}, {"Escalator", 310}}, 9, 2, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Clears out the files of the previous case, so that exactly one file aside can be expected.
    std::filesystem::remove_all(Directory());
    std::filesystem::create_directories(Directory());
    WriteFile(File(), c.text);
    warnings.clear();
    SaveDataManager& store = Start();
    EXPECT_EQ(store.Data(), c.expected);
    EXPECT_EQ(ReadFile(File()), SaveDataJson::Write(c.expected)) << "the readable record is saved";
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), c.text) << "the original is kept as it was";
    ASSERT_EQ(warnings.size(), 1u);
    // The log line names the file put aside, so a player's old progress can be found again.
    EXPECT_NE(warnings[0].find(aside[0].filename().string()), std::string::npos) << warnings[0];
  }
}

TEST_F(SaveDataManagerTest, AStageOrderOutsideZeroToFortyOneReadsAsZeroWithALogLine) {
  struct Case {
    int stored;
    int read;
  };
  const Case cases[] = {{99, 0}, {-5, 0}, {42, 0}, {-2147483647 - 1, 0}, {41, 41}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    std::filesystem::remove_all(Directory());
    std::filesystem::create_directories(Directory());
    WriteFile(File(), R"({"Stages": [{"StageName": "FirstHop", "Score": 120}], "StageOrder": )" +
                          std::to_string(c.stored) + R"(, "FailCount": 3})");
    warnings.clear();
    SaveDataManager& store = Start();
    EXPECT_EQ(store.GetStageOrder(), c.read);
    EXPECT_EQ(store.GetHighScore("FirstHop"), 120);
    EXPECT_EQ(store.GetFailCount(), 3);
    // One line for each corrected value: 99 reads as 0 and is logged, 41 reads as 41 and is not.
    EXPECT_EQ(warnings.size(), c.read == c.stored ? 0u : 1u);
    EXPECT_TRUE(AsideFiles().empty());
    // Changing another field forces a save of the whole record, which shows what stage order would
    // be written back.
    store.UpdateFailCount(4);
    EXPECT_EQ(FileRecord().StageOrder, c.read) << "never saved back out of range";
  }
}

TEST_F(SaveDataManagerTest, ASecondUnreadableFileNeverOverwritesTheFirstOneKeptAside) {
  std::filesystem::create_directories(Directory());
  WriteFile(File(), "first broken file");
  Start();
  // Breaks the file that the first start had just repaired, so the second start needs another name
  // to put it aside.
  WriteFile(File(), "second broken file");
  Start();
  std::vector<std::string> kept;
  for (const auto& file : AsideFiles()) kept.push_back(ReadFile(file));
  // Directory order is unspecified, so the texts are sorted before they are compared.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST_F(SaveDataManagerTest, AFailedSaveIsReportedByStatusAndKeepsThePreviousFile) {
  SaveDataManager& store = Start();
  store.UpdateScore("FirstHop", 150);
  const std::string before = ReadFile(File());
  warnings.clear();
  {
    // Even the default record is longer than 16 bytes, so both saves fail. The limit ends with
    // this block, before the later save that has to succeed.
    FileSizeLimit fullDisk(16);
    EXPECT_NO_THROW(store.UpdateScore("SofaFlip", 200));
    EXPECT_NO_THROW(store.UpdateFailCount(1));
  }
  EXPECT_TRUE(store.LastSaveFailed());
  EXPECT_FALSE(store.SaveError().empty());
  EXPECT_EQ(warnings.size(), 1u) << "logged once, not on every update";
  EXPECT_EQ(store.GetHighScore("SofaFlip"), 200);  // the record in memory holds the new value
  // The old bytes are intact and no temporary file remains, so a failed save never exposes a
  // half-written record.
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_FALSE(TemporaryLeft());
  store.UpdateStageOrder(3);  // the next save carries everything
  EXPECT_FALSE(store.LastSaveFailed());
  EXPECT_EQ(store.SaveError(), "");
  // Both updates made during the failure reach the disk here, although this call changed only the
  // stage order.
  EXPECT_EQ(FileRecord().Stages.size(), 2u);
  EXPECT_EQ(FileRecord().FailCount, 1);
}

// A store whose folder cannot be written answers every update from memory and reports the
// failure; no exception reaches the script that called it. As root the read-only case runs as
// "nobody", for whom permissions bind.
TEST_F(SaveDataManagerTest, AStoreThatCannotWriteKeepsValuesInMemoryAndReportsIt) {
  // The data folder is a file: no save folder can be made at all.
  WriteFile(root.Path() / "SaveData", "a file where the save folder should be");
  SaveDataManager& blocked = Start();
  // Start itself already fails to save, and reports that through the status instead of throwing.
  EXPECT_TRUE(blocked.LastSaveFailed());
  EXPECT_NO_THROW(blocked.UpdateScore("FirstHop", 150));
  EXPECT_NO_THROW(blocked.UpdateStageOrder(4));
  EXPECT_EQ(blocked.GetHighScore("FirstHop"), 150);
  EXPECT_EQ(blocked.GetStageOrder(), 4);
  EXPECT_TRUE(blocked.LastSaveFailed());
  EXPECT_FALSE(warnings.empty());
  // Clears the way so that the next store can create its folder.
  std::filesystem::remove(root.Path() / "SaveData");

  // A read-only save folder holding earlier progress.
  SaveDataManager& earlier = Start();
  earlier.UpdateScore("FirstHop", 90);
  using std::filesystem::perms;
  // Every folder on the path must be open to other users, or "nobody" would be stopped before
  // reaching the save file and the read-only folder would not be what is tested.
  for (const std::filesystem::path& dir : {root.Path(), root.Path() / "SaveData", Directory()})
    std::filesystem::permissions(dir, perms::owner_all | perms::group_read | perms::group_exec |
                                          perms::others_read | perms::others_exec);
  // Saving needs to create a file in this folder, so taking away its write permission blocks the
  // save while reading still works.
  std::filesystem::permissions(Directory(), perms::owner_write | perms::group_write,
                               std::filesystem::perm_options::remove);
  const std::string before = ReadFile(File());
  const auto run = test_support::AsUnprivileged([] {
    auto* store = engine::GameObject::Create()->AddComponent<SaveDataManager>();
    std::string out;
    // An exception is turned into text, so it shows up as a mismatch in the output comparison
    // below.
    try {
      store->StartStore();
      store->UpdateScore("FirstHop", 150);
      out = "high=" + std::to_string(store->GetHighScore("FirstHop"));
      out += store->LastSaveFailed() ? " failed" : " saved";
    } catch (const std::exception& error) {
      out = std::string("threw ") + error.what();
    }
    return out;
  });
  // Restored before the skip, which would otherwise leave the test with the folder still
  // read-only.
  std::filesystem::permissions(Directory(), perms::owner_write, std::filesystem::perm_options::add);
  if (!run.ran) GTEST_SKIP() << run.skipReason;
  // The new score is answered from memory although the save failed, and the file keeps the earlier
  // record.
  EXPECT_EQ(run.output, "high=150 failed");
  EXPECT_EQ(ReadFile(File()), before);
}
