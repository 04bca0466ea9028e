// The whole game in two processes of the real binary, headless at 60 frames per second with a
// scripted input: a first launch that agrees to the privacy policy, waits through the start
// bar, plays from the main screen (one brawn), loads, plays stage order 0 with the shipped
// backflip timing, clears it, takes the win card's next (one more brawn) and reaches stage
// order 1; then a second launch on the same data folder that comes back to the main screen.
// What each left behind is read from the preference store and the progress file themselves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/assets/Preferences.h"

namespace {

namespace fs = std::filesystem;

// The first launch's input: data/first-launch.txt (the timeline is explained there).
std::string FirstLaunchInput() {
  std::ifstream in(std::string(QUORBELIN_APP_TEST_DATA) + "/first-launch.txt");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class WholeFlowTest : public ::testing::Test {
 protected:
  WholeFlowTest() {
    dir = fs::temp_directory_path() / ("quorbelin-flow-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~WholeFlowTest() override { fs::remove_all(dir); }

  // Runs the game for `frames` frames with `input` (none when empty); returns its report.
  nlohmann::json Launch(int frames, const std::string& input) {
    std::string command = std::string(QUORBELIN_GAME) + " --headless --fps 60 --seed 1 --frames " +
                          std::to_string(frames) + " --report --data-dir " + dir.string();
    if (!input.empty()) {
      const fs::path file = dir / "input.txt";
      std::ofstream(file) << input;
      command += " --input " + file.string();
    }
    command += " 2>" + (dir / "log.txt").string();
    FILE* game = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, game)) out.append(buffer, n);
    EXPECT_EQ(pclose(game), 0) << command;
    const std::string last = out.substr(out.rfind('\n', out.size() - 2) + 1);
    return nlohmann::json::parse(last, nullptr, false);
  }

  struct Saved {
    int coins, brawns, levels, playTimes, stageOrder, successes, failures, firstHopScore;
    std::string agreed;
  };
  // What the game left in its preference store and progress file.
  Saved Read() {
    engine::Preferences::Open(dir / "prefs.sqlite");
    Saved s{};
    s.coins = engine::Preferences::GetInt("TestCoins", -1);
    s.brawns = engine::Preferences::GetInt("QuorbelinTestBrawns", -1);
    s.levels = engine::Preferences::GetInt("TestLevels", -1);
    s.playTimes = engine::Preferences::GetInt("QuorbelinPlayTimes", -1);
    s.agreed = engine::Preferences::GetString("Agree to the privacy policy");
    engine::Preferences::Close();
    std::ifstream file(dir / "SaveData" / "Shared" / "StageProgress.json");
    const nlohmann::json progress = nlohmann::json::parse(file, nullptr, false);
    s.stageOrder = progress.value("StageOrder", -1);
    s.successes = progress.value("SuccessCount", -1);
    s.failures = progress.value("FailCount", -1);
    s.firstHopScore = -1;
    for (const auto& stage : progress.value("Stages", nlohmann::json::array()))
      if (stage.value("StageName", "") == "FirstHop") s.firstHopScore = stage.value("Score", -1);
    return s;
  }

  fs::path dir;
};

TEST_F(WholeFlowTest, APlayedStageAndItsNextAreKeptAndTheNextLaunchComesBackToTheMainScreen) {
  const nlohmann::json first = Launch(1500, FirstLaunchInput());
  ASSERT_TRUE(first.is_object()) << "the first launch printed no report";
  EXPECT_EQ(first["scene"], "GameScene");
  EXPECT_EQ(first["orderId"], 1) << "next led to stage order 1";
  EXPECT_EQ(first["stage"], "SofaFlip");

  const Saved left = Read();
  EXPECT_EQ(left.agreed, "Agreed");
  EXPECT_EQ(left.coins, -1) << "no coins were ever stored: the win card grants none";
  EXPECT_EQ(left.brawns, 18) << "20 at the first run, one for play, one for next";
  EXPECT_EQ(left.levels, 2) << "winning level 1 of 1 unlocked level 2";
  EXPECT_EQ(left.playTimes, 1) << "the tutorial was shown";
  EXPECT_EQ(left.stageOrder, 1);
  EXPECT_EQ(left.successes, 1);
  EXPECT_EQ(left.failures, 0);
  EXPECT_GE(left.firstHopScore, 100) << "FirstHop's clear score";

  const nlohmann::json second = Launch(600, "");
  ASSERT_TRUE(second.is_object());
  EXPECT_EQ(second["scene"], "MainScene") << "agreed before: straight through to the menu";
  EXPECT_EQ(second["shellPanels"], nlohmann::json::array({"MainPanel"}));
  const Saved kept = Read();
  EXPECT_EQ(kept.brawns, left.brawns);
  EXPECT_EQ(kept.levels, left.levels);
  EXPECT_EQ(kept.coins, left.coins);
  EXPECT_EQ(kept.stageOrder, left.stageOrder);
  EXPECT_EQ(kept.firstHopScore, left.firstHopScore);
  EXPECT_EQ(kept.successes, left.successes);
}

}  // namespace
