/*
 * Plays the shell's stage flow end to end: a run is entered, paused, won, lost or restarted, and
 * the scene, wallet, stage order, time scale and card layout that follow are checked. Tests enter
 * a scene, show a panel, run frames so it starts, then press a button or read its parts. Scene
 * changes land on a later frame, so a press is followed by RunFrames before the new scene is read.
 * Scores are copied into the scene as it is built, so they must be set before entering it.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/widgets/SelectionRing.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"

#include "foundation/GameTimeScale.h"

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
  // Hides ShellTest::ui, the UI system, so a plain `ui` in these tests is the panel manager. It is
  // bound after the base constructor has set up the runtime.
  UIManager& ui = UIManager::Instance();

  // Shows panel T in the game scene and lets it start, so its buttons are wired.
  template <class T>
  T* InGame() {
    // Reloading the scene on each call gives the panel a newly built stage, and a loop can change
    // runScore or clearScore between passes.
    Enter("GameScene");
    T* panel = ui.ShowPanel<T>();
    RunFrames(2);
    return panel;
  }
};

// A rectangle's box on the screen (pixels).
struct Box {
  engine::Vec2 low, high;
  explicit Box(const engine::UiRect& rect) {
    engine::Vec2 corners[4];
    rect.ScreenCorners(corners);
    // Starting from a real corner keeps the origin out of the box. Taking the min and max over
    // four corners also covers a rotated rectangle, by its upright bounds.
    low = high = corners[0];
    for (const engine::Vec2& c : corners) {
      low = glm::min(low, c);
      high = glm::max(high, c);
    }
  }
  // Shared edges count as inside, so a box holds itself.
  bool Holds(const Box& o) const {
    return o.low.x >= low.x && o.low.y >= low.y && o.high.x <= high.x && o.high.y <= high.y;
  }
  // Strict comparisons let boxes touch without meeting: x ranges 0 to 10 and 10 to 20 do not
  // overlap, since 10 < 10 is false.
  bool Meets(const Box& o) const {
    return o.low.x < high.x && low.x < o.high.x && o.low.y < high.y && low.y < o.high.y;
  }
};

// Card-local extent of a rect along y (canvas units, y up).
float Top(const engine::UiRect* r) {
  // Treats anchoredPosition as the rect's centre and ignores scale: y -100 with height 60 gives a
  // top of -70 and a bottom of -130. Compare rects only when their positions are measured from the
  // same origin.
  return r->anchoredPosition.y + r->sizeDelta.y * 0.5f;
}
float Bottom(const engine::UiRect* r) {
  return r->anchoredPosition.y - r->sizeDelta.y * 0.5f;
}
const engine::UiRect* RectOf(const engine::GameObject& o) {
  return o.GetComponent<engine::UiRect>();
}

// One way to start a run. `press` must both reach the screen and click, and leave the frame that
// follows to the test, which reads the scene before and after it.
struct StartPath {
  const char* name;
  std::function<void(StageFlowTest&)> press;
};

// GoogleTest finds this by argument-dependent lookup and prints the path's name for a parameter
// instead of its raw bytes.
void PrintTo(const StartPath& path, std::ostream* os) {
  *os << path.name;
}

class EveryRestartPath : public StageFlowTest, public ::testing::WithParamInterface<StartPath> {};

TEST_P(EveryRestartPath, SpendsOneBrawnAndLoadsTheLoadingSceneOrOpensTheEnergyPanelWithoutOne) {
  for (int brawns : {1, 0}) {
    BrawnManager::Instance().SetBrawns(brawns);
    log.clear();
    GetParam().press(*this);
    // Read after the press, because the press itself enters a scene; the load it asks for waits
    // for the next frame.
    const std::string before = ActiveScene();
    RunFrames(1);
    if (brawns == 1) {
      EXPECT_EQ(BrawnManager::Instance().Brawns(), 0);
      EXPECT_EQ(ActiveScene(), "LoadScene");
    } else {
      EXPECT_EQ(BrawnManager::Instance().Brawns(), 0) << "nothing is spent";
      EXPECT_EQ(ActiveScene(), before) << "the scene stays";
      EXPECT_TRUE(ui.IsLive("BrawnPanel")) << "the energy panel opens";
    }
    // Time runs through the loading; a refused retry in a stage leaves the game held by the
    // energy message (and by the pause card when it came from there).
    const bool paused = brawns == 0 && std::string(GetParam().name) != "MainPlay";
    // With no brawn, WinNext expects 0 because the energy message holds the game, while MainPlay
    // expects 1, as no stage is running behind the menu.
    EXPECT_EQ(engine::Time::TimeScale(), paused ? 0.f : 1.f);
    // Drops the holds a refused retry leaves, so they cannot carry over into later steps.
    GameTimeScale::ReleaseAll();
  }
}

// The last lambda turns each path's name into the test's suffix, so names must be unique and made
// of letters and digits.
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
                    // The HUD comes up one second into the scene, so its button cannot be used
                    // sooner.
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
    // Replaying level 2 with 3 unlocked leaves 3, and winning level 5 with 3 unlocked still adds
    // just one, giving 4.
    int played, levels, after;
  } cases[] = {{3, 3, 4}, {2, 3, 3}, {5, 3, 4}, {1, 1, 2}};
  for (const Case& c : cases) {
    BrawnManager& wallet = BrawnManager::Instance();
    wallet.SetLevels(c.levels);
    wallet.tempLevelId = 1;
    // The save manager is used before the first scene is entered, so the managers have to be
    // created here.
    panels::EnsureShellManagers();
    SaveDataManager::I()->UpdateStageOrder(c.played - 1);
    InGame<WinPanel>();
    EXPECT_EQ(wallet.Levels(), c.after) << "level " << c.played << " of " << c.levels;
    ui.HidePanel<WinPanel>();
    // Gives the hidden panel time to finish closing before the next pass shows it again.
    RunSeconds(0.6);
  }
}

TEST_F(StageFlowTest, NextAdvancesTheStageOrderAndWrapsPastFortyToOne) {
  struct Case {
    // Order 40 still advances to 41; only 41 wraps, and it goes to 1, not to 0.
    int order, next;
  } cases[] = {{0, 1}, {1, 2}, {40, 41}, {41, 1}};
  for (const Case& c : cases) {
    WinPanel* win = InGame<WinPanel>();
    // Set once the card is up, so that nothing done while entering the scene can change the order
    // Next starts from.
    SaveDataManager::I()->UpdateStageOrder(c.order);
    win->Next();
    EXPECT_EQ(SaveDataManager::I()->GetStageOrder(), c.next) << "from " << c.order;
    RunFrames(1);
  }
}

TEST_F(StageFlowTest, NextPastTheLastLevelPlaysLevelOneAgain) {
  BrawnManager& wallet = BrawnManager::Instance();
  wallet.SetLevels(41);
  // This counter wraps separately from the stage order checked above.
  wallet.tempLevelId = 41;
  InGame<WinPanel>()->Next();
  EXPECT_EQ(wallet.tempLevelId, 1);
}

TEST_F(StageFlowTest, TheWinAndLoseCardsShowTheRunsScoresAndTheLoseChecks) {
  runScore = 90;
  clearScore = 100;
  Enter("GameScene");
  LostPanel* lost = ui.GetPanel<LostPanel>();
  // The checks are set on the panel before it is shown, so they are in place when the card fills
  // its rows.
  lost->firstBool = true;
  lost->secondBool = false;
  ui.ShowPanel<LostPanel>();
  RunFrames(2);
  EXPECT_EQ(lost->HighScore->Text(), "Score: 90   Best: 150") << "the run's score, the best apart";
  EXPECT_EQ(lost->TargetScore->Text(), "TargetScore:100");
  EXPECT_TRUE(lost->firstTrue->ActiveSelf());
  EXPECT_FALSE(lost->firstFalse->ActiveSelf());
  EXPECT_FALSE(lost->secondRow->ActiveSelf()) << "no boss row on a stage without a boss";
  EXPECT_FALSE(lost->thirdTrue->ActiveSelf()) << "90 is below 100";
  EXPECT_TRUE(lost->thirdFalse->ActiveSelf());
  // Comparing the whole list also proves the request was made exactly once.
  EXPECT_EQ(host.ParametersOf("TestADShowNative"), std::vector<std::string>{"104"});
  // Entering the scene has already sent its own onReqOperate, so only the latest one belongs to
  // the card.
  EXPECT_EQ(host.ParametersOf("onReqOperate").back(), "4");

  // Switched before the win card is shown, so its texts are built in the new language.
  NewLanguageManager::mLanguage = Language::Chinese;
  WinPanel* win = ui.ShowPanel<WinPanel>();
  RunFrames(2);
  EXPECT_EQ(win->HighScore->Text(), "得分: 90   最高: 150");
  EXPECT_EQ(win->TargetScore->Text(), "目标得分: 100");
}

TEST_F(StageFlowTest, TheLoseCardsScoreCheckIsTheClearsRuleAndItsBossRowComesWithABoss) {
  struct Case {
    int score;
    bool reached;  // score >= clear score, as the clear itself
    bool boss;
  };
  // The scores sit just below, at and just above the clear score of 100, which pins the rule to
  // "at least" rather than "more than".
  for (const Case c : {Case{99, false, true}, Case{100, true, false}, Case{101, true, true}}) {
    SCOPED_TRACE(c.score);
    runScore = c.score;
    clearScore = 100;
    stageHasBoss = c.boss;
    Enter("GameScene");
    LostPanel* lost = ui.ShowPanel<LostPanel>();
    RunFrames(2);
    EXPECT_EQ(lost->thirdTrue->ActiveSelf(), c.reached);
    EXPECT_EQ(lost->thirdFalse->ActiveSelf(), !c.reached);
    EXPECT_EQ(lost->secondRow->ActiveSelf(), c.boss);
    ui.HidePanel<LostPanel>();
    RunSeconds(0.6);
  }
}

TEST_F(StageFlowTest, TheLoseCardClosesUpWithoutItsBossRowAndItsAdviceClearsTheRetryRing) {
  const float ring = widgets::SelectionRing::Margin + widgets::SelectionRing::Thickness;
  float cardWithBoss = 0;
  // The boss pass must come first: it records the card height that the pass without a boss is
  // measured against.
  for (const bool boss : {true, false}) {
    SCOPED_TRACE(boss);
    stageHasBoss = boss;
    runScore = 40;
    clearScore = 100;
    LostPanel* lost = InGame<LostPanel>();
    const engine::UiRect* card = RectOf(lost->secondRow->GetTransform().Parent()->Owner());
    std::vector<const engine::UiRect*> rows = {
        RectOf(lost->firstTrue->GetTransform().Parent()->Owner())};
    // The hidden boss row is left out, so the first and third checks become neighbours and must be
    // one pitch apart.
    if (boss) rows.push_back(RectOf(*lost->secondRow));
    rows.push_back(RectOf(lost->thirdTrue->GetTransform().Parent()->Owner()));
    for (size_t i = 1; i < rows.size(); ++i)
      EXPECT_FLOAT_EQ(rows[i - 1]->anchoredPosition.y - rows[i]->anchoredPosition.y,
                      lost->checkPitch)
          << "no empty row between the checks";
    const engine::UiRect* advice = RectOf(lost->Advice->Owner());
    const engine::UiRect* retry = RectOf(lost->restartBtn->Owner());
    EXPECT_LE(Top(advice), Bottom(rows.back())) << "the advice sits under the last check";
    // With y pointing up, the advice's lower edge must clear the button's top by the ring's margin
    // plus its thickness.
    EXPECT_GE(Bottom(advice), Top(retry) + ring) << "and above the retry button's ring";
    EXPECT_GE(Bottom(RectOf(lost->homeBtn->Owner())), Bottom(card)) << "home stays on the card";
    if (boss)
      cardWithBoss = card->sizeDelta.y;
    else
      EXPECT_FLOAT_EQ(card->sizeDelta.y, cardWithBoss - lost->checkPitch);
    ui.HidePanel<LostPanel>();
    RunSeconds(0.6);
  }
}

TEST_F(StageFlowTest, EveryBrawnCostBadgeSitsInsideItsOwnButton) {
  // Inside its button it is clear of the selection ring drawn around the button and of the
  // buttons beside it.
  const std::vector<std::function<BasePanel*()>> cards = {[this] { return InGame<WinPanel>(); },
                                                          [this] { return InGame<LostPanel>(); },
                                                          [this] { return InGame<PausePanel>(); }};
  for (const auto& show : cards) {
    BasePanel* panel = show();
    RunSeconds(1);  // the card and its buttons have popped in
    SCOPED_TRACE(panel->Name());
    const auto buttons = panel->Owner().GetComponentsInChildren<engine::UiButton>();
    int badges = 0;
    for (const engine::UiButton* button : buttons) {
      const engine::Transform* cost = button->OwnerTransform().FindChild("Cost");
      if (!cost) continue;
      ++badges;
      // Screen boxes take in parents and scale, so a badge can be compared with buttons elsewhere
      // in the hierarchy.
      const Box badge(*RectOf(cost->Owner()));
      EXPECT_TRUE(Box(*RectOf(button->Owner())).Holds(badge)) << button->Owner().Name();
      for (const engine::UiButton* other : buttons) {
        // Buttons that are not showing cannot be covered, so they are skipped.
        if (other == button || !other->Owner().ActiveInHierarchy()) continue;
        EXPECT_FALSE(Box(*RectOf(other->Owner())).Meets(badge))
            << button->Owner().Name() << " meets " << other->Owner().Name();
      }
    }
    // Without this, a card whose badges were missing or renamed would pass with nothing checked.
    EXPECT_GE(badges, 1);
    ui.HidePanel(panel->Name());
    RunSeconds(0.6);
  }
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
  // Checked before a frame runs: the click itself must restart time, ahead of the scene change.
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
  RunFrames(1);
  EXPECT_EQ(ActiveScene(), "LoadHomeScene");
}

TEST_F(StageFlowTest, TheGameSceneShowsTheHudAfterASecondAndTheTutorialOnlyOnTheFirstPlay) {
  engine::Preferences::SetInt(BrawnManager::PlayTimesPPName, 0);
  Enter("GameScene");
  EXPECT_EQ(host.ParametersOf("onReqOperate"), std::vector<std::string>{"2"});
  // Enter has already run two frames, so this reaches about 0.93 s and the next step about 1.13 s,
  // on either side of the one-second mark.
  RunSeconds(0.9);
  EXPECT_FALSE(ui.IsLive("GamePanel"));
  RunSeconds(0.2);
  EXPECT_TRUE(ui.IsLive("GamePanel"));
  EXPECT_TRUE(ui.IsLive("NewTutorialPanel"));
  EXPECT_EQ(engine::Preferences::GetInt(BrawnManager::PlayTimesPPName), 1);
  RunSeconds(17);
  EXPECT_FALSE(ui.IsLive("NewTutorialPanel")) << "four pages of 4 s, then it hides itself";

  // The play count is now 1, so this second entry must show the HUD without the tutorial.
  Enter("GameScene");
  RunSeconds(1.1);
  EXPECT_FALSE(ui.IsLive("NewTutorialPanel"));
}

}  // namespace
