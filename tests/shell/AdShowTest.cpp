/*
 * Checks which commands the shell sends its host for ads, exit and vibration, and how the host's
 * channel answer switches objects and dialogs on or off. The tests share the fixture's `host`,
 * which records what was sent, so it is cleared before exact comparisons. A test first supplies a
 * channel answer, then creates or opens what depends on it, and runs frames before looking at the
 * effect. Dialogs come from the UIManager, and clicks on their buttons drive the rest of the path.
 */
#include <ctime>
#include <functional>

#include "engine/tween/TweenSystem.h"
#include "shell/UIManager.h"
#include "shell/ads/AdBtnAnime.h"
#include "shell/ads/AdShow.h"
#include "shell/ads/AdShowIcon.h"
#include "shell/ads/AdShowNotBtnView.h"
#include "shell/ads/AdShowTurn.h"
#include "shell/ads/AdShowView.h"
#include "shell/dialogs/ExitPanel.h"
#include "shell/dialogs/TipsPanel.h"
#include "tests/shell/ShellFixture.h"

namespace {

using host::SentCommand;
using shelltest::ShellTest;

class AdShowTest : public ShellTest {
 protected:
  // Drops anything sent while the fixture was being set up, so that each test starts with an empty
  // record.
  AdShowTest() { host.ClearSent(); }
};

// Whole lists are compared, so an extra command, a missing one or a changed order fails as well.
// AdPause is the case with two entries: the native ad must come before the interstitial.
TEST_F(AdShowTest, EveryPlacementSendsItsOneCommandAndCode) {
  struct Case {
    const char* name;
    std::function<void()> call;
    std::vector<SentCommand> sent;
  } cases[] = {
      {"AdCom", AdShow::AdCom, {{"ADShowNative", "101"}}},
      {"AdLoad", AdShow::AdLoad, {{"ADShowNative", "102"}}},
      {"AdLoadEnd", AdShow::AdLoadEnd, {{"ADShowNative", "144"}}},
      {"AdLevelChoose", AdShow::AdLevelChoose, {{"ADShowNative", "105"}}},
      {"AdHome", AdShow::AdHome, {{"ADShowNative", "106"}}},
      {"AdInGame", AdShow::AdInGame, {{"ADShowNative", "108"}}},
      {"AdWin", AdShow::AdWin, {{"TestADShowNative", "103"}}},
      {"AdLost", AdShow::AdLost, {{"TestADShowNative", "104"}}},
      {"AdPause", AdShow::AdPause, {{"ADShowNative", "101"}, {"TestADInterstitial", ""}}},
      {"AdQuit", AdShow::AdQuit, {{"ADShowQuit", ""}}},
      {"AdLogout", AdShow::AdLogout, {{"onLogout", ""}}},
      {"AdYscl", AdShow::AdYscl, {{"YinSiZhengCe", ""}}},
      {"AdMore", AdShow::AdMore, {{"ADShowMoreExciting", ""}}},
      {"AdSideBar", AdShow::AdSideBar, {{"onShowSideCardView", ""}}},
      {"AdVibShort", AdShow::AdVibShort, {{"onVibrateShort", ""}}},
      {"AdVibLong", AdShow::AdVibLong, {{"onVibrateLong", ""}}},
      {"AdOther", AdShow::AdOther, {{"ADShowNative", "107"}}},
      {"AdInGamePause", AdShow::AdInGamePause, {{"ADShowNative", "109"}}},
      {"AdStartToGame", AdShow::AdStartToGame, {{"ADShowNative", "110"}}},
  };
  for (const Case& c : cases) {
    // Without this the record would pile up, and the second case would find code 101 in front of
    // its own 102.
    host.ClearSent();
    c.call();
    EXPECT_EQ(host.Sent(), c.sent) << c.name;
  }
}

TEST_F(AdShowTest, AlertsSpeakTheShellLanguage) {
  for (auto [language, text] :
       {std::pair{Language::Chinese, "金币 +100"}, {Language::English, "Coins +100"}}) {
    // The language is a static member, so each pass sets it explicitly instead of relying on what
    // an earlier test left behind.
    NewLanguageManager::mLanguage = language;
    host.ClearSent();
    AdShow::AdAlert("金币 +100", "Coins +100");
    EXPECT_EQ(host.Sent(), (std::vector<SentCommand>{{"ADShowAlert", text}}));
  }
}

TEST_F(AdShowTest, TheExitChoiceFollowsTheHostsShowExitAndOppoIsTold) {
  for (bool showExit : {true, false}) {
    // The answer is put together as JSON text, with `showExit` as a bare true or false and not as
    // a quoted string.
    AnswerChannel(std::string(R"({"channelName":"oppo","showExit":)") +
                  (showExit ? "true" : "false") + "}");
    // The counters are new in each pass. Exactly one of the first two must reach 1, while the oppo
    // callback runs whatever `showExit` says.
    int shown = 0, exited = 0, oppo = 0;
    AdShow::AdQuitFrom([&] { ++shown; }, [&] { ++exited; });
    AdShow::AdIsOppo([&] { ++oppo; });
    // The callbacks are checked only after a frame has run, and they refer to the counters above,
    // which must still be in scope then.
    RunFrames(1);
    EXPECT_EQ(shown, showExit ? 1 : 0);
    EXPECT_EQ(exited, showExit ? 0 : 1);
    EXPECT_EQ(oppo, 1);
  }
}

TEST_F(AdShowTest, DayDifferencesCountCalendarDays) {
  std::tm evening{};
  evening.tm_year = 2024 - 1900;
  // Months count from zero in std::tm, so 2 is March.
  evening.tm_mon = 2;
  evening.tm_mday = 9;
  evening.tm_hour = 23;
  evening.tm_min = 59;
  // A negative value lets mktime work out for itself whether daylight saving time applies on that
  // date.
  evening.tm_isdst = -1;
  const std::int64_t lateNight = std::mktime(&evening);
  // Two minutes apart, yet on different dates, so the difference is 1; dividing the elapsed
  // seconds by 86400 would give 0. The next check is the reverse: 20 hours apart, from 03:59 to
  // 23:59, but still 0.
  EXPECT_EQ(AdShow::AdDayDiff(lateNight, lateNight + 120), 1) << "23:59 to 00:01";
  EXPECT_EQ(AdShow::AdDayDiff(lateNight - 3600 * 20, lateNight), 0) << "the same day";
  EXPECT_EQ(AdShow::AdDayDiff(lateNight + 120, lateNight), -1);
  EXPECT_EQ(AdShow::AdDayDiff(lateNight, lateNight + 86400 * 31), 31);
}

TEST_F(AdShowTest, ChannelScriptsShowTheirObjectsByTheConfiguration) {
  struct Case {
    const char* json;
    bool icon, turn, policy, more, mail;
  } cases[] = {
      {R"({"showAdIcon":true,"channelName":"vivo","ysclBtn":true,"showMail":true,"mail":"a@b"})",
       true, true, true, false, true},
      {R"({"channelName":"oppo_rpk","moreGames":true})", false, false, false, true, false},
  };
  for (const Case& c : cases) {
    // The answer is in place before the components exist, so they meet the configuration of their
    // own case.
    AnswerChannel(c.json);
    auto* iconA = engine::GameObject::Create("IconA")->AddComponent<AdShowIcon>();
    auto* iconB = engine::GameObject::Create("IconB")->AddComponent<AdShowIcon>();
    // Switched off before a frame has run, to show that the configuration also reaches an icon
    // whose object is inactive.
    iconB->Owner().SetActive(false);
    auto* turn = engine::GameObject::Create("Turn")->AddComponent<AdShowTurn>();
    auto* view = engine::GameObject::Create("View")->AddComponent<AdShowView>();
    // The view's references are filled in before the first frame, since its objects are switched
    // during the frames run below.
    view->policyButton = engine::GameObject::Create("Policy");
    view->moreButton = engine::GameObject::Create("More");
    view->emailText = engine::GameObject::Create("Mail")->AddComponent<engine::UiLabel>();
    RunFrames(2);
    EXPECT_EQ(iconA->Owner().ActiveSelf(), c.icon) << c.json;
    EXPECT_EQ(iconB->Owner().ActiveSelf(), c.icon) << "an inactive one too";
    EXPECT_EQ(turn->Owner().ActiveSelf(), c.turn) << c.json;
    EXPECT_EQ(view->policyButton->ActiveSelf(), c.policy);
    EXPECT_EQ(view->moreButton->ActiveSelf(), c.more);
    EXPECT_EQ(view->emailText->Owner().ActiveSelf(), c.mail);
    if (c.mail) {
      EXPECT_EQ(view->emailText->Text(), "Email:a@b");
    }
    // The next case creates its own set, so the components of this one are removed first and a
    // frame is run before going on.
    for (engine::Component* each :
         {static_cast<engine::Component*>(iconA), static_cast<engine::Component*>(iconB),
          static_cast<engine::Component*>(turn), static_cast<engine::Component*>(view)})
      engine::GameObject::Destroy(&each->Owner());
    RunFrames(1);
  }
}

TEST_F(AdShowTest, TheIconViewAsksForAnIconAdAndTheAdButtonWobblesOnRealTime) {
  engine::GameObject::Create("Icon")->AddComponent<AdShowNotBtnView>();
  auto* wobble = engine::GameObject::Create("AdButton")->AddComponent<AdBtnAnime>();
  wobble->fadeTime = 0.5f;
  // With game time stopped, only an animation that runs on real time can still move the button.
  engine::Time::SetTimeScale(0);
  RunSeconds(0.5);
  EXPECT_EQ(host.ParametersOf("showIconNavtive"), std::vector<std::string>{"0_100"});
  // One swing takes `fadeTime`: after 0.5 s the button stands at about 20 degrees, and after
  // another 0.5 s it is back near 0.
  EXPECT_NEAR(wobble->OwnerTransform().LocalEulerAngles().z, 20, 1.0);
  RunSeconds(0.5);
  EXPECT_NEAR(wobble->OwnerTransform().LocalEulerAngles().z, 0, 1.0) << "and back";
}

TEST_F(AdShowTest, TheExitDialogAppearsOnlyWhenTheHostShowsItsOwnExit) {
  for (bool showExit : {false, true}) {
    AnswerChannel(std::string(R"({"showExit":)") + (showExit ? "true" : "false") + "}");
    host.ClearSent();
    ExitPanel* exit = UIManager::Instance().GetPanel<ExitPanel>();
    exit->ShowPanel();
    RunFrames(2);
    if (showExit) {
      EXPECT_TRUE(exit->Owner().ActiveSelf());
      EXPECT_EQ(host.ParametersOf("ADShowNative"), std::vector<std::string>{"101"});
      EXPECT_TRUE(host.ParametersOf("ADShowQuit").empty());
      // With the dialog shown, the quit command must wait for the player's yes. With it hidden,
      // the command goes out without a click, so both branches meet at exactly one command below.
      exit->yesBtn->Click();
    } else {
      EXPECT_FALSE(exit->Owner().ActiveSelf()) << "never visible";
    }
    EXPECT_EQ(host.ParametersOf("ADShowQuit").size(), 1u);
    // Gives the dialog time to close; the manager must no longer hold it when the next pass asks
    // for the panel.
    RunSeconds(0.6);
    EXPECT_FALSE(UIManager::Instance().IsLive("ExitPanel"));
  }
}

TEST_F(AdShowTest, AHostThatDoesNotAnswerGetsTheGamesOwnExitDialog) {
  ExitPanel* exit = UIManager::Instance().GetPanel<ExitPanel>();
  exit->ShowPanel();
  // No answer is supplied in this test. The dialog is still hidden at 1.9 s and visible by 2.1 s,
  // so the wait for the host ends between the two.
  RunSeconds(1.9);
  EXPECT_FALSE(exit->Owner().ActiveSelf());
  RunSeconds(0.2);
  EXPECT_TRUE(exit->Owner().ActiveSelf());
  EXPECT_TRUE(host.ParametersOf("ADShowQuit").empty()) << "the player decides";
  // Delivered through the message queue after the wait is over. This same answer, given in time,
  // would have sent the quit command.
  engine::MessageQueue::Post(ClientIdeMessage::ObjectName, "callChannel", R"({"showExit":false})");
  RunFrames(2);
  EXPECT_TRUE(host.ParametersOf("ADShowQuit").empty()) << "a late answer changes nothing";
}

TEST_F(AdShowTest, ThePrizeTipShowsCoinsOrBrawnsAndRunsItsCallbackOnce) {
  auto* tips = UIManager::Instance().ShowPanel<TipsPanel>();
  RunFrames(2);
  // Each pair is a prize type and the index of its sprite: type 2 uses the second sprite, types 1
  // and 3 share the first.
  for (auto [type, sprite] : {std::pair{1, 0}, {2, 1}, {3, 0}}) {
    tips->GetImg(type);
    EXPECT_EQ(tips->image->sprite, tips->sprites[sprite]) << "type " << type;
  }
  int collected = 0;
  tips->UpdateContext(2, 5, [&] { ++collected; });
  EXPECT_EQ(tips->countText->Text(), "5");
  tips->getBtn->Click();
  // A second click, as from a quick double tap, must not hand out the prize again.
  tips->getBtn->Click();
  EXPECT_EQ(collected, 1);
}

}  // namespace
