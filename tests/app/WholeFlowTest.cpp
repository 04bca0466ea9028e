// The whole game in two processes of the real binary, headless at 60 frames per second with a
// scripted input: a first launch that agrees to the privacy policy, waits through the start
// bar, plays from the main screen (one brawn), loads, plays stage order 0 with the shipped
// backflip timing, clears it, takes the win card's next (one more brawn) and reaches stage
// order 1; then a second launch on the same data folder that comes back to the main screen.
// What each left behind is read from the preference store and the progress file themselves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/app/GameProcess.h"

namespace {

using game_process::GameProcess;

// The first launch's input: data/first-launch.txt (the timeline is explained there).
std::string FirstLaunchInput() {
  std::ifstream in(std::string(QUORBELIN_APP_TEST_DATA) + "/first-launch.txt");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class WholeFlowTest : public ::testing::Test {
 protected:
  nlohmann::json Launch(int frames, const std::string& input) { return game.Launch(frames, input); }
  game_process::Saved Read() { return game.Read(); }
  GameProcess game{"flow"};
};

TEST_F(WholeFlowTest, APlayedStageAndItsNextAreKeptAndTheNextLaunchComesBackToTheMainScreen) {
  const nlohmann::json first = Launch(1500, FirstLaunchInput());
  ASSERT_TRUE(first.is_object()) << "the first launch printed no report";
  EXPECT_EQ(first["scene"], "GameScene");
  EXPECT_EQ(first["orderId"], 1) << "next led to stage order 1";
  EXPECT_EQ(first["stage"], "SofaFlip");

  game_process::Saved left = Read();
  EXPECT_EQ(left.agreed, "Agreed");
  EXPECT_EQ(left.coins, -1) << "no coins were ever stored: the win card grants none";
  EXPECT_EQ(left.brawns, 18) << "20 at the first run, one for play, one for next";
  EXPECT_EQ(left.levels, 2) << "winning level 1 of 1 unlocked level 2";
  EXPECT_EQ(left.playTimes, 1) << "the tutorial was shown";
  EXPECT_EQ(left.stageOrder, 1);
  EXPECT_EQ(left.successes, 1);
  EXPECT_EQ(left.failures, 0);
  EXPECT_GE(left.scores["FirstHop"], 100) << "FirstHop's clear score";

  const nlohmann::json second = Launch(600, "");
  ASSERT_TRUE(second.is_object());
  EXPECT_EQ(second["scene"], "MainScene") << "agreed before: straight through to the menu";
  EXPECT_EQ(second["shellPanels"], nlohmann::json::array({"MainPanel"}));
  game_process::Saved kept = Read();
  EXPECT_EQ(kept.brawns, left.brawns);
  EXPECT_EQ(kept.levels, left.levels);
  EXPECT_EQ(kept.coins, left.coins);
  EXPECT_EQ(kept.stageOrder, left.stageOrder);
  EXPECT_EQ(kept.scores["FirstHop"], left.scores["FirstHop"]);
  EXPECT_EQ(kept.successes, left.successes);
}

}  // namespace
