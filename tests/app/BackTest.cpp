// The back key (Escape, the phone's back key, the pad's 9 and 10) through the whole game: the
// real binary, headless, on the 540 x 960 screen. Back never strands the player and never
// starts a stage outside the energy rule.
#include <gtest/gtest.h>

#include "tests/app/GameProcess.h"

namespace {

using namespace game_process;
using nlohmann::json;

class BackTest : public ::testing::Test {
 protected:
  void Fresh() {
    std::filesystem::remove_all(game.dir);
    std::filesystem::create_directories(game.dir);
  }
  GameProcess game{"back"};
};

// Presses one of the back keys at `t`.
void Back(Script& s, double t, const std::string& how) {
  if (how == "pad 9")
    s.Pad(t, 9);
  else if (how == "pad 10")
    s.Pad(t, 10);
  else
    s.Key(t, how);
}

TEST_F(BackTest, InAStageBackOpensThePauseCardAndBackAgainResumes) {
  // The first play's tutorial runs over the stage until 26 s: back passes it by.
  for (const char* how : {"Escape", "AC Back", "pad 9", "pad 10"}) {
    SCOPED_TRACE(how);
    Script s = ToTheStage();
    Back(s, 12, how);
    json report = game.Launch(Frames(13), s.Text());
    EXPECT_EQ(report["scene"], "GameScene");
    EXPECT_TRUE(Has(report["shellPanels"], "PausePanel"));
    EXPECT_EQ(report["pauseHolds"], json::array({"PausePanel"}));
    Back(s, 13, how);
    Fresh();
    report = game.Launch(Frames(14.5), s.Text());
    EXPECT_EQ(report["scene"], "GameScene");
    EXPECT_FALSE(Has(report["shellPanels"], "PausePanel"));
    EXPECT_EQ(report["timeScale"], 1.0);
    EXPECT_EQ(game.Read().brawns, 19);
    Fresh();
  }
}

TEST_F(BackTest, OnAResultCardBackGoesHomeWithoutSpending) {
  Script s = ToTheStage();
  s.Replay(StageStart, "FirstHop").Key(20, "Escape");
  const json report = game.Launch(Frames(25), s.Text());
  EXPECT_EQ(report["scene"], "MainScene");
  EXPECT_EQ(report["shellPanels"], json::array({"MainPanel"}));
  const Saved saved = game.Read();
  EXPECT_EQ(saved.brawns, 19);
  EXPECT_EQ(saved.successes, 1);
}

TEST_F(BackTest, OnTheMainScreenBackOpensTheQuitDialogAndBackClosesTheTopDialog) {
  Script menu;
  menu.Click(0.5, AgreeAt).Key(6.0, "Escape");
  json report = game.Launch(Frames(9), menu.Text());
  EXPECT_EQ(report["scene"], "MainScene");
  EXPECT_TRUE(Has(report["shellPanels"], "ExitPanel"));
  menu.Key(9.0, "Escape");
  Fresh();
  report = game.Launch(Frames(10.5), menu.Text());
  EXPECT_FALSE(Has(report["shellPanels"], "ExitPanel")) << "back closed the quit dialog";
  EXPECT_EQ(report["scene"], "MainScene");
  Fresh();

  // Out of energy: play opens the energy panel; back closes it and opens nothing on top.
  game.Seed({{"FirstquorbelinValue", 1}, {"QuorbelinTestBrawns", 0}, {"TestLevels", 1}});
  Script empty;
  empty.Click(0.5, AgreeAt).Click(7.0, PlayAt).Key(8.0, "Escape");
  report = game.Launch(Frames(9.5), empty.Text());
  EXPECT_EQ(report["scene"], "MainScene");
  EXPECT_FALSE(Has(report["shellPanels"], "BrawnPanel"));
  EXPECT_FALSE(Has(report["shellPanels"], "ExitPanel"));
}

TEST_F(BackTest, BackDuringTheLoadingIsIgnored) {
  Script s = ToTheStage();
  s.Key(8.0, "Escape");
  const json report = game.Launch(Frames(12), s.Text());
  EXPECT_EQ(report["scene"], "GameScene");
  EXPECT_EQ(game.Read().brawns, 19);
}

}  // namespace
