// Level selection and the unlock offer, with their real recipes: the locks from the stored
// level count, the paging, choosing a level (the energy gate, the stage order it plays) and
// unlocking the next level by video in both shell languages.
#include "engine/core/GameObject.h"
#include "persistence/SaveDataManager.h"
#include "shell/UIManager.h"
#include "shell/dialogs/MsgPanel.h"
#include "shell/panels/LevelPanel.h"
#include "shell/panels/MainPanel.h"
#include "shell/panels/UnlockPanel.h"
#include "tests/shell/ShellFixture.h"

namespace {

using shelltest::ShellTest;

// Opens the level panel the way a player does, through the main screen, and reads the locks from
// the buttons.
class LevelPanelTest : public ShellTest {
 protected:
  UIManager& ui = UIManager::Instance();
  // The main screen, then its level button.
  LevelPanel* OpenFromMain() {
    // The level button belongs to the main panel, so that panel has to be live before Find is
    // used; its result is cast and followed without a check.
    Enter("MainScene");
    RunFrames(2);
    static_cast<MainPanel*>(ui.Find("MainPanel"))->levelBtn->Click();
    RunFrames(2);
    return static_cast<LevelPanel*>(ui.Find("LevelPanel"));
  }
  // Levels count from 1 and the buttons from 0. Besides returning the state, each call checks that
  // the lock icon and the button's `interactable` flag agree.
  static bool Open(LevelPanel* panel, int level) {
    engine::GameObject& button = *panel->levelButtons[static_cast<size_t>(level - 1)];
    const bool lockShown =
        button.GetTransform().Child(LevelPanel::LockIconChild)->Owner().ActiveSelf();
    EXPECT_NE(lockShown, button.GetComponent<engine::UiButton>()->interactable)
        << "level " << level << ": the lock shows exactly when it cannot be pressed";
    return !lockShown;
  }
  // The reply carries the request's tag back, together with the name of the message for a watched
  // or a failed video.
  void AnswerVideos(bool watched) {
    host.On("TestADShowVideo", [watched](const std::string& tag) {
      return std::vector<host::HostReply>{
          {ClientIdeMessage::ObjectName, watched ? "callMsg" : "callFail", tag}};
    });
  }
};

// A count below 1 is raised to 1 in the store and logged. One above the buttons opens all 40 and
// is left as stored; 41, the count once level 40 is passed, is normal, while 500 is logged.
TEST_F(LevelPanelTest, TheStoredLevelCountOpensThatManyButtons) {
  struct Case {
    int stored, open, storedAfter;
    bool logged;
  } cases[] = {{3, 3, 3, false}, {41, 40, 41, false}, {1, 1, 1, false},
               {0, 1, 1, true},  {-7, 1, 1, true},    {500, 40, 500, true}};
  for (const Case& c : cases) {
    BrawnManager::Instance().SetLevels(c.stored);
    // Drops the lines of the case before, which would otherwise satisfy the log check of this one.
    log.clear();
    LevelPanel* panel = OpenFromMain();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->levelButtons.size(), 40u);
    for (int level = 1; level <= 40; ++level)
      EXPECT_EQ(Open(panel, level), level <= c.open)
          << "stored " << c.stored << ", level " << level;
    EXPECT_EQ(BrawnManager::Instance().Levels(), c.storedAfter);
    EXPECT_EQ(Logged("below 1") || Logged("above the 40 levels"), c.logged)
        << "stored " << c.stored;
    ui.HidePanel<LevelPanel>();
    // Lets the panel finish hiding, so the next case opens it anew with its own count.
    RunSeconds(0.6);
  }
}

TEST_F(LevelPanelTest, PagesWrapAtBothEnds) {
  LevelPanel* panel = OpenFromMain();
  ASSERT_EQ(panel->pages.size(), 3u);
  // Checks on each call that exactly one page is active and returns its index.
  auto visible = [&] {
    int shown = -1, count = 0;
    for (size_t i = 0; i < panel->pages.size(); ++i)
      if (panel->pages[i]->ActiveSelf()) shown = static_cast<int>(i), ++count;
    EXPECT_EQ(count, 1);
    return shown;
  };
  EXPECT_EQ(visible(), 0);
  panel->prevBtn->Click();
  EXPECT_EQ(panel->pageIndex, 2);
  EXPECT_EQ(visible(), 2);
  // The text counts from 1, so page index 2 of three pages reads 3/3.
  EXPECT_EQ(panel->pageText->Text(), "3/3");
  panel->nextBtn->Click();
  EXPECT_EQ(panel->pageIndex, 0);
  EXPECT_EQ(visible(), 0);
  panel->nextBtn->Click();
  EXPECT_EQ(visible(), 1);
}

// Button index 4 is level 5: the wallet remembers the level as 5, while the stage order counts
// from 0 and becomes 4. One energy is exactly the price, so the balance ends at 0.
TEST_F(LevelPanelTest, ChoosingLevelFiveSpendsTheLastBrawnAndPlaysStageOrderFour) {
  BrawnManager& wallet = BrawnManager::Instance();
  wallet.SetLevels(6);
  wallet.SetBrawns(1);
  LevelPanel* panel = OpenFromMain();
  panel->levelButtons[4]->GetComponent<engine::UiButton>()->Click();
  EXPECT_EQ(wallet.Brawns(), 0);
  EXPECT_EQ(wallet.tempLevelId, 5);
  EXPECT_EQ(SaveDataManager::I()->GetStageOrder(), 4);
  RunFrames(1);
  EXPECT_EQ(ActiveScene(), "LoadScene");
  // The scene changes within a frame, but the panels need longer to go away.
  RunSeconds(0.6);
  EXPECT_FALSE(ui.IsLive("MainPanel"));
  EXPECT_FALSE(ui.IsLive("LevelPanel"));
}

TEST_F(LevelPanelTest, WithoutEnergyALevelOpensTheEnergyGateAndStaysPut) {
  BrawnManager& wallet = BrawnManager::Instance();
  wallet.SetLevels(3);
  wallet.SetBrawns(0);
  // The save manager is used before the main screen has been opened, so the shell's managers have
  // to be created first.
  panels::EnsureShellManagers();
  // 7 is a value that level 2 could not produce, since its stage order is 1, so any attempt to
  // play would show.
  SaveDataManager::I()->UpdateStageOrder(7);
  LevelPanel* panel = OpenFromMain();
  panel->levelButtons[1]->GetComponent<engine::UiButton>()->Click();
  RunFrames(2);
  EXPECT_EQ(wallet.Brawns(), 0);
  EXPECT_EQ(SaveDataManager::I()->GetStageOrder(), 7) << "nothing played";
  EXPECT_EQ(ActiveScene(), "MainScene");
  EXPECT_TRUE(ui.IsLive("LevelPanel"));
  // The gate is the energy panel when its asset exists and a message panel otherwise; the test
  // accepts whichever applies.
  EXPECT_TRUE(ui.IsLive(UIManager::HasPanelAsset("BrawnPanel") ? "BrawnPanel" : "MsgPanel"));
}

TEST_F(LevelPanelTest, TheUnlockVideoOpensTheNextLevelOnlyWhenWatched) {
  struct Case {
    bool watched;
    Language language;
    const char* alert;
    int levelsAfter;
  } cases[] = {
      {true, Language::Chinese, "恭喜成功解锁下一关卡!", 3},
      {true, Language::English, "Congratulations on successfully unlocking the next level!", 3},
      {false, Language::Chinese, "解锁关卡失败!", 2},
      {false, Language::English, "Unlock level failed!", 2},
  };
  for (const Case& c : cases) {
    BrawnManager::Instance().SetLevels(2);
    AnswerVideos(c.watched);
    LevelPanel* level = OpenFromMain();
    NewLanguageManager::mLanguage = c.language;  // after the language manager woke
    // The lists below are compared whole, so requests and alerts of the earlier cases must not be
    // in them.
    host.ClearSent();
    level->unlockBtn->Click();
    RunFrames(2);
    auto* unlock = static_cast<UnlockPanel*>(ui.Find("UnlockPanel"));
    ASSERT_NE(unlock, nullptr);
    unlock->unLockBtn->Click();
    RunFrames(2);
    EXPECT_EQ(host.ParametersOf("TestADShowVideo"), std::vector<std::string>{"unLock"});
    EXPECT_EQ(host.ParametersOf("ADShowAlert"), std::vector<std::string>{c.alert});
    EXPECT_EQ(BrawnManager::Instance().Levels(), c.levelsAfter);
    // The count goes from 2 to 3 only after a watched video, so level 3 is the one lock that tells
    // the two outcomes apart.
    EXPECT_EQ(Open(level, 3), c.watched) << "the open level panel shows the new lock state";
    RunSeconds(0.6);
    EXPECT_EQ(ui.IsLive("UnlockPanel"), !c.watched) << "a watched video closes the offer";
    // After a failed video the offer is still up and has to be closed before the next case.
    ui.HidePanel<UnlockPanel>();
    ui.HidePanel<LevelPanel>();
    RunSeconds(0.6);
  }
}

// An offer brings its own tag, texts and action, and these must replace the ones for the next
// level. The count in `granted` shows that the action ran once.
TEST_F(LevelPanelTest, AnOfferRunsItsOwnActionAndTexts) {
  AnswerVideos(true);
  int granted = 0;
  UnlockPanel::Offer offer;
  offer.rewardTag = "unlockSkin";
  offer.titleZh = "解锁皮肤";
  offer.titleEn = "Unlock skin";
  offer.successZh = "皮肤已解锁";
  offer.successEn = "Skin unlocked";
  offer.onSuccess = [&granted] { ++granted; };
  Enter("MainScene");
  // Set after the scene has been entered and before the offer is shown, so the title already
  // appears in English.
  NewLanguageManager::mLanguage = Language::English;
  UnlockPanel* panel = UnlockPanel::Show(offer);
  RunFrames(2);
  EXPECT_EQ(panel->title->Text(), "Unlock skin");
  panel->unLockBtn->Click();
  RunFrames(2);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(host.ParametersOf("TestADShowVideo"), std::vector<std::string>{"unlockSkin"});
  EXPECT_EQ(host.ParametersOf("ADShowAlert"), std::vector<std::string>{"Skin unlocked"});
  EXPECT_EQ(BrawnManager::Instance().Levels(), 1) << "not the level's action";
}

}  // namespace
