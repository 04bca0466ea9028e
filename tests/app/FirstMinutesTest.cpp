// What a new player meets in the first minutes, played through the whole game: the real binary,
// headless at 60 frames per second, from the privacy card through the main screen to the
// stages, with clicks where the controls sit on the 540 x 960 screen. Each case asserts the
// --report line and what the game stored.
#include <gtest/gtest.h>

#include "tests/app/GameProcess.h"

namespace {

using namespace game_process;
using nlohmann::json;

// A jump without a tuck from the first stage: no flip, a low score, the lose card.
Script ToALoss() {
  Script s = ToTheStage();
  s.Raw(10.75, "press").Raw(11.2, "release");
  return s;
}

class FirstMinutesTest : public ::testing::Test {
 protected:
  GameProcess game{"first-minutes"};
};

TEST_F(FirstMinutesTest, PlayTappedAsTheMainScreenAppearsLoadsTheStage) {
  // Home on the lose card sits just beside play on the main screen; play comes back at 24.9 s.
  for (double play : {24.95, 25.0, 25.3}) {
    SCOPED_TRACE(play);
    Script s = ToALoss();
    s.Click(21.5, LostHomeAt).Click(play, PlayAt[0], 272);
    const json report = game.Launch(Frames(30), s.Text());
    EXPECT_EQ(report["scene"], "GameScene") << "the loading screen moved on";
    EXPECT_FALSE(Has(report["shellPanels"], "LoadPanel"));
    EXPECT_EQ(game.Read().brawns, 18) << "two plays, one brawn each";
    std::filesystem::remove_all(game.dir);
    std::filesystem::create_directories(game.dir);
  }
}

TEST_F(FirstMinutesTest, TapsOnTheHudAndTheCardsNeverMoveTheCharacter) {
  // Pause then resume while the character stands: it stays standing.
  Script standing = ToTheStage();
  standing.Click(12, HudPauseAt).Click(13, PauseResumeAt);
  json report = game.Launch(Frames(16), standing.Text());
  EXPECT_EQ(report["airTime"], 0.0) << "no jump";
  EXPECT_FALSE(report["isFinish"].get<bool>());

  // Pausing in the air neither tucks nor opens the body: the jump ends as it would have.
  const json plain = game.Launch(Frames(22), ToALoss().Text());
  Script paused = ToALoss();
  paused.Click(11.5, HudPauseAt).Click(12.5, PauseResumeAt);
  report = game.Launch(Frames(23), paused.Text());
  EXPECT_EQ(report["flips"], plain["flips"]);
  EXPECT_EQ(report["score"], plain["score"]);
  EXPECT_EQ(report["airTime"], plain["airTime"]);
}

TEST_F(FirstMinutesTest, TheTouchJumpButtonAndTheOpenStagePlayTheCharacter) {
  struct Case {
    const char* what;
    std::string down, up;
  };
  for (const Case& c : {Case{"the jump button", "touch-down 1 445 115", "touch-up 1 445 115"},
                        Case{"the open stage", "pointer-down 270 500", "pointer-up 270 500"}}) {
    SCOPED_TRACE(c.what);
    Script s = ToTheStage();
    s.Raw(11, c.down).Raw(11.45, c.up);
    const json report = game.Launch(Frames(13), s.Text());
    EXPECT_GT(report["airTime"].get<double>(), 0.2) << "a squat and a jump";
  }
}

TEST_F(FirstMinutesTest, APressAndItsReleaseInOneFrameAreAClick) {
  // Agree and play pressed and released between two frames, by the mouse and by a finger; a
  // tap on the stage in one frame squats and jumps the character.
  for (const char* device : {"pointer", "touch"}) {
    SCOPED_TRACE(device);
    Script s;
    auto tap = [&s, device](double t, const double(&at)[2]) {
      const std::string where = std::to_string(at[0]) + " " + std::to_string(at[1]);
      if (std::string(device) == "pointer")
        s.Raw(t, "pointer-down " + where).Raw(t, "pointer-up " + where);
      else
        s.Raw(t, "touch-down 4 " + where).Raw(t, "touch-up 4 " + where);
    };
    tap(0.5, AgreeAt);
    tap(7.0, PlayAt);
    tap(11.0, {270, 500});
    const json report = game.Launch(Frames(13), s.Text());
    EXPECT_EQ(report["scene"], "GameScene");
    EXPECT_GT(report["airTime"].get<double>(), 0) << "the character jumped";
    const Saved saved = game.Read();
    EXPECT_EQ(saved.agreed, "Agreed");
    EXPECT_EQ(saved.brawns, 19);
    std::filesystem::remove_all(game.dir);
    std::filesystem::create_directories(game.dir);
  }
}

TEST_F(FirstMinutesTest, OneControlActsPerFrameOnTheCards) {
  auto fingers = [](Script& s, double t, std::initializer_list<const double*> at) {
    int finger = 1;
    for (const double* p : at)
      s.Raw(t, "touch-down " + std::to_string(finger++) + " " + std::to_string(p[0]) + " " +
                   std::to_string(p[1]));
    finger = 1;
    for (const double* p : at)
      s.Raw(t + 0.05, "touch-up " + std::to_string(finger++) + " " + std::to_string(p[0]) + " " +
                          std::to_string(p[1]));
  };
  // The win card: next, retry and home at once. Next alone acts: one brawn, the next order.
  Script win = ToTheStage();
  win.Replay(StageStart, "FirstHop");
  fingers(win, 20, {WinNextAt, WinRestartAt, WinHomeAt});
  json report = game.Launch(Frames(25), win.Text());
  EXPECT_EQ(report["scene"], "GameScene");
  EXPECT_EQ(report["orderId"], 1);
  Saved saved = game.Read();
  EXPECT_EQ(saved.brawns, 18) << "play and next";
  EXPECT_EQ(saved.stageOrder, 1);
  std::filesystem::remove_all(game.dir);
  std::filesystem::create_directories(game.dir);

  // The pause card: resume, restart and home at once. Resume alone acts.
  Script pause = ToTheStage();
  pause.Click(12, HudPauseAt);
  fingers(pause, 13, {PauseResumeAt, PauseRestartAt, PauseHomeAt});
  report = game.Launch(Frames(15), pause.Text());
  EXPECT_EQ(report["scene"], "GameScene");
  EXPECT_EQ(report["timeScale"], 1.0);
  EXPECT_FALSE(Has(report["shellPanels"], "PausePanel"));
  EXPECT_EQ(game.Read().brawns, 19);
}

TEST_F(FirstMinutesTest, TheLoadingScreenTakesTheFirstPlaysTutorialAway) {
  Script s = ToTheStage();  // the first play: the tutorial runs over the stage until 26 s
  s.Click(12, HudPauseAt).Click(13, PauseRestartAt);
  json report = game.Launch(Frames(14), s.Text());
  EXPECT_EQ(report["scene"], "LoadScene");
  EXPECT_EQ(report["shellPanels"], json::array({"LoadPanel"}));
  std::filesystem::remove_all(game.dir);
  std::filesystem::create_directories(game.dir);
  report = game.Launch(Frames(18), s.Text());
  EXPECT_EQ(report["scene"], "GameScene");
  EXPECT_EQ(report["shellPanels"], json::array({"GamePanel"})) << "no tutorial over the retry";
}

TEST_F(FirstMinutesTest, TheGameHasOneLanguageAndTheStageNamesFollowIt) {
  struct Case {
    const char* lang;
    const char* language;
    const char* title;
  };
  for (const Case c : {Case{"zh", "zh", "第一跳"}, Case{"en", "en", "First Hop"},
                       Case{"ja", "jp", "はじめの一歩"}}) {
    SCOPED_TRACE(c.lang);
    const json report =
        game.Launch(Frames(12), ToTheStage().Text(), std::string("--lang ") + c.lang);
    EXPECT_EQ(report["scene"], "GameScene");
    EXPECT_EQ(report["language"], c.language);
    EXPECT_EQ(report["stageTitle"], c.title);
    std::filesystem::remove_all(game.dir);
    std::filesystem::create_directories(game.dir);
  }
}

}  // namespace
