/*
 * Drives the main panel from outside, through stored values, scripted host answers, button clicks
 * and fed key events. Each test first puts the state it needs in place, then enters MainScene,
 * because the panel reads the stored values and asks the channel as it opens. Results are read
 * back from the panel that UIManager finds and from the parameters the scripted host recorded per
 * command.
 */
#include <algorithm>

#include "engine/input/Input.h"
#include "shell/UIManager.h"
#include "shell/panels/MainPanel.h"
#include "tests/shell/ShellFixture.h"

namespace {

using shelltest::ShellTest;

class MainPanelTest : public ShellTest {
 protected:
  // The lookup can give null and the cast keeps it null, so a test must enter the scene before it
  // uses the result.
  MainPanel* Main() { return static_cast<MainPanel*>(UIManager::Instance().Find("MainPanel")); }
};

TEST_F(MainPanelTest, AFreshInstallShowsNoCoinsAFullEnergyAndNoTimer) {
  // Without this key the launch counts as the first one. The energy is set to 0 as well, so the
  // 20/20 below can only come from the first-run refill.
  engine::Preferences::DeleteKey(BrawnManager::FirstRunPPName);
  BrawnManager::Instance().SetBrawns(0);
  Enter("MainScene");
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->coins->Text(), "0");
  EXPECT_EQ(Main()->brawns->Text(), "20/20");
  EXPECT_FALSE(Main()->brawnsTime->Owner().ActiveSelf());
  EXPECT_EQ(engine::Preferences::GetInt(BrawnManager::FirstRunPPName), 1);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::Preferences::GetInt(BrawnManager::PlayTimesPPName, -1), 0);
}

TEST_F(MainPanelTest, BelowTheCapTheTimerCountsUpFromTheLastRefill) {
  BrawnManager::Instance().SetBrawns(17);
  BrawnManager::Instance().SetBrawnsTime("");
  Enter("MainScene");
  EXPECT_EQ(Main()->brawns->Text(), "17/20");
  EXPECT_TRUE(Main()->brawnsTime->Owner().ActiveSelf());
  EXPECT_EQ(Main()->brawnsTime->Text(), "0:00");
}

TEST_F(MainPanelTest, TheChannelShowsPrivacyAndHidesMoreGames) {
  AnswerChannel(R"({"moreGames":false,"ysclBtn":true})");
  Enter("MainScene");
  RunFrames(3);  // the panel starts, asks, and the answer comes the frame after
  EXPECT_TRUE(Main()->privacyBtn->Owner().ActiveSelf());
  EXPECT_FALSE(Main()->moveBtn->Owner().ActiveSelf());
  Main()->privacyBtn->Click();
  EXPECT_EQ(host.ParametersOf("YinSiZhengCe").size(), 1u);
}

TEST_F(MainPanelTest, TheMenuTellsTheHostHalfASecondLaterAndThePictureFadesIn) {
  AnswerPicturesEmpty();
  Enter("MainScene");
  EXPECT_EQ(host.ParametersOf("ADShowNative"), std::vector<std::string>{"106"});
  EXPECT_TRUE(host.ParametersOf("onReqOperate").empty());
  RunSeconds(0.5);
  EXPECT_EQ(host.ParametersOf("onReqOperate"), std::vector<std::string>{"1"});
  RunSeconds(1.0);
  EXPECT_EQ(Main()->bgImg->color, engine::Color(0, 0, 0, 1)) << "no picture: it fades to black";
}

TEST_F(MainPanelTest, TheBackKeyOpensTheExitDialogOnce) {
  AnswerChannel(R"({"showExit":true})");
  Enter("MainScene");
  // Each press is a full down and up. The release between the two makes the second KeyDown a new
  // press, which must not open the dialog again.
  for (int press = 0; press < 2; ++press) {
    engine::Input::Feed({engine::InputEvent::Kind::KeyDown, "Escape"});
    engine::Input::BeginFrame();
    RunFrames(1);
    engine::Input::Feed({engine::InputEvent::Kind::KeyUp, "Escape"});
    engine::Input::BeginFrame();
    RunFrames(2);
  }
  ASSERT_TRUE(UIManager::Instance().IsLive("ExitPanel"));
  EXPECT_TRUE(UIManager::Instance().Find("ExitPanel")->Owner().ActiveSelf());
  const auto codes = host.ParametersOf("ADShowNative");
  // Counts one code instead of comparing the whole list, since the main screen sends its own
  // placement through the same command.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "101"), 1) << "shown once, with its placement";
}

}  // namespace
