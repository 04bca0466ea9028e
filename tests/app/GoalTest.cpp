// The goal through the whole game: a player who has reached stage order 2 (GardenFence, levels
// 1 to 3 open) plays it from the main screen with a high jump over the fence that touches the
// balloon, the stage's "Goal" (tests/app/data/GardenFence-goal.txt). The run ends there as a
// clear, the win card follows, and the stores keep the clear, its high score and the unlock.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "tests/app/GameProcess.h"

namespace {

using namespace game_process;
using nlohmann::json;

constexpr const char* GoalReplay = QUORBELIN_APP_TEST_DATA "/GardenFence-goal.txt";

class GoalTest : public ::testing::Test {
 protected:
  GoalTest() {
    game.Seed({{"FirstquorbelinValue", 1}, {"QuorbelinTestBrawns", 20}, {"TestLevels", 3}});
    fs::create_directories(game.dir / "SaveData" / "Shared");
    std::ofstream(game.dir / "SaveData" / "Shared" / "StageProgress.json")
        << R"({"Stages": [], "StageOrder": 2, "FailCount": 0, "SuccessCount": 2})";
  }
  GameProcess game{"goal"};
};

TEST_F(GoalTest, TouchingTheBalloonEndsTheRunAsAClearAndTheWinCardFollows) {
  Script s = ToTheStage();
  s.ReplayFile(StageStart, GoalReplay);
  const json report = game.Launch(Frames(17), s.Text());
  ASSERT_TRUE(report.is_object()) << game.Log();
  ASSERT_EQ(report["stage"], "GardenFence");
  ASSERT_TRUE(report["isClear"].get<bool>())
      << "the jump no longer touches the balloon: find one again with the command at the top "
         "of "
      << GoalReplay;
  EXPECT_EQ(report["scene"], "GameScene");
  EXPECT_EQ(report["state"], "Clear");
  EXPECT_FALSE(report["isCheckPose"].get<bool>()) << "still in the air: the goal alone clears";
  EXPECT_EQ(report["successCount"], 3);
  EXPECT_EQ(report["failCount"], 0);
  EXPECT_TRUE(Has(report["shellPanels"], "WinPanel")) << report["shellPanels"];
  EXPECT_FALSE(Has(report["shellPanels"], "LostPanel"));

  const Saved saved = game.Read();
  EXPECT_EQ(saved.successes, 3);
  EXPECT_EQ(saved.failures, 0);
  EXPECT_GT(saved.scores.at("GardenFence"), 0);
  EXPECT_EQ(saved.scores.at("GardenFence"), report["highScore"]);
  EXPECT_EQ(std::trunc(report["score"].get<double>()), report["highScore"].get<double>())
      << "the score stops at the goal: the card, the HUD and the best agree";
  EXPECT_EQ(saved.levels, 4) << "winning level 3 opens level 4";
  EXPECT_EQ(saved.brawns, 19) << "one brawn for the play";
  EXPECT_EQ(saved.stageOrder, 2);
}

}  // namespace
