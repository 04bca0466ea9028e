// A first launch of the real game (data/first-launch.txt) killed at each save of the stage
// progress, replayed with strace's fault injection (SIGKILL on entering the n-th rename, the
// moment a save would replace the file), and once at the first preference commit after the
// last of them. Whatever the kill, the two stores never hold half of one step: a clear's high
// score is never kept without its success count, and the win card's next never spends its
// brawn on a stage order that stayed. A kill between the clear and the win card's unlock of
// the next level leaves that level open at the next launch.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

struct Left {
  int brawns = -1, stageOrder = -1, successes = -1, firstHopScore = 0, levels = -1;
};

class KilledFlowTest : public ::testing::Test {
 protected:
  KilledFlowTest() {
    dir = fs::temp_directory_path() / ("quorbelin-killed-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~KilledFlowTest() override { fs::remove_all(dir); }

  // Runs the first launch under strace with `straceArgs`; returns the trace's lines.
  std::vector<std::string> Run(const std::string& straceArgs) {
    fs::remove_all(dir / "data");
    const fs::path trace = dir / "trace.txt";
    const std::string command =
        "strace -f -qq -o " + trace.string() + " " + straceArgs + " " + QUORBELIN_GAME +
        " --headless --fps 60 --seed 1 --frames 1500 --data-dir " + (dir / "data").string() +
        " --input " + QUORBELIN_APP_TEST_DATA + "/first-launch.txt >/dev/null 2>&1";
    (void)std::system(command.c_str());
    std::vector<std::string> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // A plain launch on the data folder the last run left, through the main screen.
  void Relaunch() {
    const std::string command = std::string(QUORBELIN_GAME) +
                                " --headless --fps 60 --seed 1 --frames 600 --data-dir " +
                                (dir / "data").string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  Left Read() const {
    Left left;
    auto prefs = engine::PreferenceStore::OpenFile(dir / "data" / "prefs.sqlite");
    left.brawns = prefs->GetInt("QuorbelinTestBrawns", -1);
    left.levels = prefs->GetInt("TestLevels", -1);
    std::ifstream file(dir / "data" / "SaveData" / "Shared" / "StageProgress.json");
    const nlohmann::json progress = nlohmann::json::parse(file, nullptr, false);
    if (!progress.is_object()) return left;
    left.stageOrder = progress.value("StageOrder", -1);
    left.successes = progress.value("SuccessCount", -1);
    for (const auto& stage : progress.value("Stages", nlohmann::json::array()))
      if (stage.value("StageName", "") == "FirstHop") left.firstHopScore = stage.value("Score", 0);
    return left;
  }

  // Half of one step kept: the answer names it, "" when none.
  static std::string HalfDone(const Left& left) {
    if (left.firstHopScore > 0 && left.successes == 0) return "a high score without its clear";
    if (left.brawns == 18 && left.stageOrder == 0) return "next's brawn spent, stage order kept";
    return "";
  }

  fs::path dir;
};

TEST_F(KilledFlowTest, AKillAtAnySaveNeverLeavesHalfAStep) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  constexpr const char* Renames = "rename,renameat,renameat2";
  constexpr const char* Syncs = "fsync,fdatasync";
  // A run without a kill: where the progress saves and the preference commits fall.
  const std::vector<std::string> all = Run(std::string("-e trace=") + Renames + "," + Syncs);
  const Left whole = Read();
  ASSERT_EQ(whole.stageOrder, 1) << "the unbroken run reaches the next stage";
  ASSERT_EQ(whole.brawns, 18);
  int renames = 0, syncs = 0, syncAfterLastRename = 0;
  for (const std::string& line : all) {
    if (line.find("rename") != std::string::npos &&
        line.find("StageProgress.json") != std::string::npos) {
      ++renames;
      syncAfterLastRename = 0;
    } else if (line.find("sync(") != std::string::npos) {
      ++syncs;
      if (syncAfterLastRename == 0) syncAfterLastRename = syncs;
    }
  }
  ASSERT_GE(renames, 3) << "the first record, the clear and next";
  ASSERT_GT(syncAfterLastRename, 0) << "next's brawn is committed after its stage order";

  for (int n = 1; n <= renames; ++n) {
    SCOPED_TRACE("killed at progress save " + std::to_string(n));
    Run(std::string("-e trace=") + Renames + " -e inject=" + Renames +
        ":signal=SIGKILL:when=" + std::to_string(n));
    const Left left = Read();
    EXPECT_EQ(HalfDone(left), "") << "brawns " << left.brawns << ", order " << left.stageOrder
                                  << ", successes " << left.successes;
  }
  SCOPED_TRACE("killed at next's preference commit");
  Run(std::string("-e trace=") + Syncs + " -e inject=" + Syncs +
      ":signal=SIGKILL:when=" + std::to_string(syncAfterLastRename));
  const Left left = Read();
  EXPECT_EQ(HalfDone(left), "");
  EXPECT_EQ(left.stageOrder, 1);
}

TEST_F(KilledFlowTest, AKillBeforeTheWinCardsUnlockStillOpensTheNextLevel) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  // A progress save renames its file into place, then flushes the folder with fsync (the
  // preference store flushes with fdatasync; strace counts each call apart).
  int progressSaves = 0, fsyncs = 0;
  std::vector<int> syncAfter;  // the fsync that follows each progress save's rename
  for (const std::string& line : Run("-e trace=rename,renameat,renameat2,fsync")) {
    if (line.find("rename") != std::string::npos &&
        line.find("StageProgress.json") != std::string::npos) {
      ++progressSaves;
      syncAfter.push_back(0);
    } else if (line.find("fsync(") != std::string::npos) {
      ++fsyncs;
      if (!syncAfter.empty() && syncAfter.back() == 0) syncAfter.back() = fsyncs;
    }
  }
  ASSERT_GE(progressSaves, 3) << "the first record, the clear and next";
  const int syncAfterClear = syncAfter[syncAfter.size() - 2];
  ASSERT_GT(syncAfterClear, 0);

  // Killed as the clear's save flushes its folder: the clear is kept, the unlock never ran.
  Run("-e trace=fsync -e inject=fsync:signal=SIGKILL:when=" + std::to_string(syncAfterClear));
  Left left = Read();
  ASSERT_EQ(left.successes, 1) << "the kill fell after the clear";
  ASSERT_EQ(left.stageOrder, 0);
  Relaunch();
  left = Read();
  EXPECT_GE(left.levels, 2) << "the clear of level 1 opens level 2 at the next launch";
  EXPECT_EQ(left.successes, 1);
}

}  // namespace
