#include <functional>

#include "persistence/SaveDataManager.h"
#include "shell/UIManager.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/LostPanel.h"
#include "shell/panels/MainPanel.h"
#include "shell/panels/PausePanel.h"
#include "shell/panels/WinPanel.h"
#include "tests/shell/ShellFixture.h"

namespace {

using shelltest::ShellTest;

class StageFlowTest : public ShellTest {
 public:
  StageFlowTest() { AnswerPicturesEmpty(); }
  UIManager& ui = UIManager::Instance();

  // Shows panel T in the game scene and lets it start, so its buttons are wired.
  template <class T>
  T* InGame() {
    Enter("GameScene");
    T* panel = ui.ShowPanel<T>();
    RunFrames(2);
    return panel;
  }
};

struct StartPath {
  const char* name;
  std::function<void(StageFlowTest&)> press;
};

void PrintTo(const StartPath& path, std::ostream* os) {
  *os << path.name;
}

class EveryRestartPath : public StageFlowTest, public ::testing::WithParamInterface<StartPath> {};

TEST_P(EveryRestartPath, SpendsOneBrawnAndLoadsTheLoadingSceneOrOpensTheEnergyPanelWithoutOne) {
  for (int brawns : {1, 0}) {
    BrawnManager::Instance().SetBrawns(brawns);
    log.clear();
    GetParam().press(*this);
    const std::string before = ActiveScene();
    RunFrames(1);
    if (brawns == 1) {
      EXPECT_EQ(BrawnManager::Instance().Brawns(), 0);
      EXPECT_EQ(ActiveScene(), "LoadScene");
    } else {
      EXPECT_EQ(BrawnManager::Instance().Brawns(), 0) << "nothing is spent";
      EXPECT_EQ(ActiveScene(), before) << "the scene stays";
      EXPECT_TRUE(ui.IsLive("MsgPanel")) << "until the energy panel exists, a message says why";
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shell, EveryRestartPath,
    ::testing::Values(
        StartPath{
            "MainPlay",
            [](StageFlowTest& t) {
              t.Enter("MainScene");
              static_cast<MainPanel*>(UIManager::Instance().Find("MainPanel"))->playOneBtn->Click();
            }},
        StartPath{"HudRestart",
                  [](StageFlowTest& t) {
                    t.Enter("GameScene");
                    t.RunSeconds(1.1);
                    UIManager::Instance().GetPanel<GamePanel>()->restartBtn->Click();
                  }},
        StartPath{"PauseRestart",
                  [](StageFlowTest& t) { t.InGame<PausePanel>()->restartBtn->Click(); }},
        StartPath{"WinNext", [](StageFlowTest& t) { t.InGame<WinPanel>()->nextBtn->Click(); }},
        StartPath{"WinRestart",
                  [](StageFlowTest& t) { t.InGame<WinPanel>()->restartBtn->Click(); }},
        StartPath{"LoseRestart",
                  [](StageFlowTest& t) { t.InGame<LostPanel>()->restartBtn->Click(); }}),
    [](const ::testing::TestParamInfo<StartPath>& info) { return std::string(info.param.name); });

TEST_F(StageFlowTest, WinningTheHighestUnlockedLevelUnlocksTheNext) {
  // The level won is the played stage order + 1; tempLevelId stays at a fresh process's 1.
  struct Case {
    int played, levels, after;
  } cases[] = {{3, 3, 4}, {2, 3, 3}, {5, 3, 4}, {1, 1, 2}};
  for (const Case& c : cases) {
    BrawnManager& wallet = BrawnManager::Instance();
    wallet.SetLevels(c.levels);
    wallet.tempLevelId = 1;
    panels::EnsureShellManagers();
    SaveDataManager::I()->UpdateStageOrder(c.played - 1);
    InGame<WinPanel>();
    EXPECT_EQ(wallet.Levels(), c.after) << "level " << c.played << " of " << c.levels;
    ui.HidePanel<WinPanel>();
    RunSeconds(0.6);
  }
}

TEST_F(StageFlowTest, NextAdvancesTheStageOrderAndWrapsPastFortyToOne) {
  struct Case {
    int order, next;
  } cases[] = {{0, 1}, {1, 2}, {40, 41}, {41, 1}};
  for (const Case& c : cases) {
    WinPanel* win = InGame<WinPanel>();
    SaveDataManager::I()->UpdateStageOrder(c.order);
    win->Next();
    EXPECT_EQ(SaveDataManager::I()->GetStageOrder(), c.next) << "from " << c.order;
    RunFrames(1);
  }
}

TEST_F(StageFlowTest, NextPastTheLastLevelPlaysLevelOneAgain) {
  BrawnManager& wallet = BrawnManager::Instance();
  wallet.SetLevels(41);
  wallet.tempLevelId = 41;
  InGame<WinPanel>()->Next();
  EXPECT_EQ(wallet.tempLevelId, 1);
}

TEST_F(StageFlowTest, TheWinAndLoseCardsShowTheRunsScoresAndTheLoseChecks) {
  runScore = 90;
  clearScore = 100;
  Enter("GameScene");
  LostPanel* lost = ui.GetPanel<LostPanel>();
  lost->firstBool = true;
  lost->secondBool = false;
  ui.ShowPanel<LostPanel>();
  RunFrames(2);
  EXPECT_EQ(lost->HighScore->Text(), "HighScore:90");
  EXPECT_EQ(lost->TargetScore->Text(), "TargetScore:100");
  EXPECT_TRUE(lost->firstTrue->ActiveSelf());
  EXPECT_FALSE(lost->firstFalse->ActiveSelf());
  EXPECT_TRUE(lost->secondTrue->ActiveSelf()) << "the boss stood";
  EXPECT_FALSE(lost->thirdTrue->ActiveSelf()) << "90 is below 100";
  EXPECT_TRUE(lost->thirdFalse->ActiveSelf());
  EXPECT_EQ(host.ParametersOf("TestADShowNative"), std::vector<std::string>{"104"});
  EXPECT_EQ(host.ParametersOf("onReqOperate").back(), "4");

  NewLanguageManager::mLanguage = Language::Chinese;
  WinPanel* win = ui.ShowPanel<WinPanel>();
  RunFrames(2);
  EXPECT_EQ(win->HighScore->Text(), "最高得分: 90");
  EXPECT_EQ(win->TargetScore->Text(), "目标得分: 100");
}

TEST_F(StageFlowTest, PauseStopsTimeUntilResumeAndHomeRunsTimeBeforeLeaving) {
  PausePanel* pause = InGame<PausePanel>();
  EXPECT_EQ(engine::Time::TimeScale(), 0.f);
  EXPECT_EQ(host.ParametersOf("TestADInterstitial").size(), 1u);
  pause->resumeBtn->Click();
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
  RunSeconds(0.6);
  EXPECT_FALSE(ui.IsLive("PausePanel"));

  pause = ui.ShowPanel<PausePanel>();
  RunFrames(2);
  pause->homeBtn->Click();
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
  RunFrames(1);
  EXPECT_EQ(ActiveScene(), "LoadHomeScene");
}

TEST_F(StageFlowTest, TheGameSceneShowsTheHudAfterASecondAndTheTutorialOnlyOnTheFirstPlay) {
  engine::Preferences::SetInt(BrawnManager::PlayTimesPPName, 0);
  Enter("GameScene");
  EXPECT_EQ(host.ParametersOf("onReqOperate"), std::vector<std::string>{"2"});
  RunSeconds(0.9);
  EXPECT_FALSE(ui.IsLive("GamePanel"));
  RunSeconds(0.2);
  EXPECT_TRUE(ui.IsLive("GamePanel"));
  EXPECT_TRUE(ui.IsLive("NewTutorialPanel"));
  EXPECT_EQ(engine::Preferences::GetInt(BrawnManager::PlayTimesPPName), 1);
  RunSeconds(17);
  EXPECT_FALSE(ui.IsLive("NewTutorialPanel")) << "four pages of 4 s, then it hides itself";

  Enter("GameScene");
  RunSeconds(1.1);
  EXPECT_FALSE(ui.IsLive("NewTutorialPanel"));
}

}  // namespace
