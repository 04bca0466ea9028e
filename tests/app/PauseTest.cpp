// The pause through the whole game: the real binary, headless, from the privacy card through
// the main screen's play to stage order 0 (which starts at 10.27 s), with clicks where the
// controls sit on the 540 x 960 screen. Game time is held by the screens that stop it and
// runs again exactly when the last of them goes.
#include <gtest/gtest.h>

#include "tests/app/GameProcess.h"

namespace {

using namespace game_process;
using nlohmann::json;

class PauseTest : public ::testing::Test {
 protected:
  GameProcess game{"pause"};
};

TEST_F(PauseTest, RWhilePausedLeavesTheStageAndTheCardAsTheyAre) {
  for (const char* how : {"key", "pad"}) {
    SCOPED_TRACE(how);
    Script s = ToTheStage();
    s.Click(12, HudPauseAt);
    if (std::string(how) == "key")
      s.Key(13, "R");
    else
      s.Pad(13, 18);
    const json report = game.Launch(Frames(14), s.Text());
    EXPECT_EQ(report["scene"], "GameScene");
    EXPECT_TRUE(Has(report["shellPanels"], "PausePanel"));
    EXPECT_EQ(report["timeScale"], 0.0);
    EXPECT_EQ(report["pauseHolds"], json::array({"PausePanel"}));
    EXPECT_EQ(game.Read().failures, 0) << "no retry was counted";
    std::filesystem::remove_all(game.dir);
    std::filesystem::create_directories(game.dir);
  }
}

TEST_F(PauseTest, ResumeLetsTimeRunAgain) {
  Script s = ToTheStage();
  s.Click(12, HudPauseAt).Click(13, PauseResumeAt);
  const json report = game.Launch(Frames(14.5), s.Text());
  EXPECT_EQ(report["timeScale"], 1.0);
  EXPECT_EQ(report["pauseHolds"], json::array());
  EXPECT_FALSE(Has(report["shellPanels"], "PausePanel"));
}

TEST_F(PauseTest, ARestartClosesTheCardAndTimeRunsThroughTheLoading) {
  Script s = ToTheStage();
  s.Click(12, HudPauseAt).Click(13, PauseRestartAt);
  const json report = game.Launch(Frames(14), s.Text());
  EXPECT_EQ(report["scene"], "LoadScene");
  EXPECT_EQ(report["timeScale"], 1.0);
  EXPECT_EQ(report["pauseHolds"], json::array());
  EXPECT_EQ(game.Read().brawns, 18) << "play and the restart spent one each";
}

TEST_F(PauseTest, ARefusedRestartKeepsTheGamePausedUnderTheEnergyPanel) {
  // A player who has played before with one brawn left: play spends it.
  game.Seed({{"FirstquorbelinValue", 1},
             {"QuorbelinTestBrawns", 1},
             {"TestLevels", 1},
             {"QuorbelinPlayTimes", 1}});
  Script s = ToTheStage();
  s.Click(12, HudPauseAt).Click(13, PauseRestartAt);
  const json report = game.Launch(Frames(14), s.Text());
  EXPECT_EQ(report["scene"], "GameScene");
  EXPECT_TRUE(Has(report["shellPanels"], "PausePanel"));
  EXPECT_TRUE(Has(report["shellPanels"], "BrawnPanel"));
  EXPECT_EQ(report["timeScale"], 0.0);
  EXPECT_EQ(report["pauseHolds"], json::array({"PausePanel", "BrawnPanel"}));
  EXPECT_EQ(game.Read().brawns, 0);
}

TEST_F(PauseTest, RAfterAWinChangesNothing) {
  Script s = ToTheStage();
  s.Replay(StageStart, "FirstHop").Key(20, "R");
  const json report = game.Launch(Frames(21), s.Text());
  EXPECT_EQ(report["state"], "Clear");
  EXPECT_EQ(report["panel"], "WinPanel");
  EXPECT_TRUE(Has(report["shellPanels"], "WinPanel"));
  const game_process::Saved saved = game.Read();
  EXPECT_EQ(saved.successes, 1);
  EXPECT_EQ(saved.failures, 0) << "R after the win recorded no failure";
}

}  // namespace
