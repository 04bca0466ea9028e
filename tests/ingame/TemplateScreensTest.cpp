// The template screens of the in-game scene, as the scene builds them: the result card's texts,
// checks and next actions, the choice between the shell's win and lose panels, the HUD's
// labels and score-up effect, the clear panel, the tutorial film and the delete dialog.
#include <cmath>
#include <string>
#include <vector>

#include "content/ingame/InGameScenes.h"
#include "content/ingame/TemplatePanels.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRect.h"
#include "ingame/ClearPanel.h"
#include "ingame/DeletePanel.h"
#include "ingame/ResultPanel.h"
#include "ingame/TemplateText.h"
#include "ingame/TutorialPanel.h"
#include "masterdata/NewLanguageManager.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/LostPanel.h"
#include "tests/ingame/GameSceneFixture.h"

namespace ingame_test {
namespace {

class TemplateScreensTest : public GameSceneFixture {
 protected:
  // Each test starts on order 1 with the template's texts in English. A test that calls Play again
  // gets a new scene, so panels are fetched through Hud() on each use and not kept from an earlier
  // load.
  TemplateScreensTest() {
    Play(1, "InGame");
    LanguageManager::I()->SetLanguage("en");
  }
  ResultPanel& Result() { return *Hud()->_resultPanel; }
  std::string Text(const engine::Ref<engine::UiLabel>& label) { return label->Text(); }
  // The settings screen's delete dialog, built into this scene's canvas.
  DeletePanel* BuildDeleteForTest() {
    return ingame_content::BuildDeletePanel(
        &engine::GameObject::FindByName(ingame_content::ScreensCanvas)->GetTransform());
  }
  // Ad placements sent with the plain (not test) native command.
  std::vector<std::string> Placements() { return host.ParametersOf("ADShowNative"); }
};

// One row of inputs and the card they must produce. isClear drives only the Next button; the title
// and the three marks come from the scores, pose and bossFell. The boss mark is inverted: bossFell
// true gives "×".
struct ResultCase {
  const char* what;
  int clearScore, nowScore;
  bool isClear, pose, bossFell;
  const char* titleKey;
  const char *pose_, *boss, *score;  // the three marks
  bool nextShown;
};

TEST_F(TemplateScreensTest, TheResultCardFillsItsTitleScoresAndChecks) {
  // The second row shows the split: 1001 reaches 1000, but the boss fell, so the title says fail
  // while isClear still shows Next. In the last row 400 passes 100 and earns the score mark, yet
  // the missing pose fails the title.
  const std::vector<ResultCase> cases = {
      {"cleared exactly", 1000, 1000, true, true, false, "result_success", "○", "○", "○", true},
      {"above, boss fell", 1000, 1001, true, true, true, "result_fail", "○", "×", "○", true},
      {"short, never cleared", 1000, 999, false, true, false, "result_fail", "○", "○", "×", false},
      {"no pose", 100, 400, false, false, false, "result_fail", "×", "○", "○", false},
  };
  // The same panel is filled again for every row, so each Init must overwrite what the row before
  // left, including a Next button that was shown or hidden.
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.what);
    Result().Init(c.clearScore, c.nowScore, 1234, c.isClear, c.pose, c.bossFell, ::InputType::Touch,
                  5);
    EXPECT_EQ(Text(Result()._titleText), TemplateText::Get(c.titleKey));
    EXPECT_EQ(Text(Result()._highScoreText), "High Score: 1234");
    EXPECT_EQ(Text(Result()._nowScoreText), "SCORE: " + std::to_string(c.nowScore));
    EXPECT_EQ(Text(Result()._clearScoreText), "Clear Score: " + std::to_string(c.clearScore));
    EXPECT_EQ(Text(Result()._postureCheckText), TemplateText::Get("result_posture") + c.pose_);
    EXPECT_EQ(Text(Result()._enemyCheckText), TemplateText::Get("result_person") + c.boss);
    EXPECT_EQ(Text(Result()._scoreCheckText), TemplateText::Get("result_score") + c.score);
    EXPECT_EQ(Result()._nextButton->Owner().ActiveSelf(), c.nextShown);
  }
}

TEST_F(TemplateScreensTest, WithoutNextTheResultCardClosesUpSoRetrySitsUnderTheChecks) {
  const auto rect = [](const engine::Component& c) {
    return c.Owner().GetComponent<engine::UiRect>();
  };
  // The buttons are placed directly under the card, while the check text sits inside a row. That
  // is why the row is the text's parent and the card is the button's parent.
  const engine::UiRect* row = rect(*Result()._scoreCheckText->OwnerTransform().Parent());
  const engine::UiRect* card = rect(*Result()._nextButton->OwnerTransform().Parent());
  const engine::UiRect* next = rect(*Result()._nextButton);
  const engine::UiRect* retry = rect(*Result()._retryButton);
  struct Case {
    bool isClear;
    int order;
  };
  float gap = 0, height = 0;  // of the first (cleared) case: checks to the first button, card
  // The third case repeats the first to prove that the layout comes back in full and that the
  // shrinking does not add up over several Init calls. The last one is cleared but at order 41,
  // where Next stays hidden and the card must be short as well.
  for (const Case c : {Case{true, 5}, Case{false, 5}, Case{true, 5}, Case{true, 41}}) {
    SCOPED_TRACE(testing::Message() << c.isClear << " at " << c.order);
    Result().Init(100, c.isClear ? 120 : 10, 0, c.isClear, true, false, ::InputType::Touch,
                  c.order);
    const bool nextShown = Result()._nextButton->Owner().ActiveSelf();
    // Whichever button is topmost must sit at the same distance below the checks: Next when it
    // shows, otherwise Retry moved up into its place.
    const engine::UiRect* first = nextShown ? next : retry;
    // Zero means not measured yet. The first case sets the reference and so compares with itself;
    // the later ones are held against it, with the card lower by exactly one _buttonPitch when
    // Next is hidden.
    if (gap == 0) {
      gap = row->anchoredPosition.y - first->anchoredPosition.y;
      height = card->sizeDelta.y;
    }
    EXPECT_FLOAT_EQ(row->anchoredPosition.y - first->anchoredPosition.y, gap);
    EXPECT_FLOAT_EQ(card->sizeDelta.y, nextShown ? height : height - Result()._buttonPitch);
  }
}

TEST_F(TemplateScreensTest, TheResultPromptsFollowTheInputType) {
  // Taken before Init, so the comparison shows that touch leaves the picture the scene was built
  // with.
  const auto scene = Result()._retryImage->sprite;
  Result().Init(100, 10, 0, false, false, false, ::InputType::Touch, 1);
  EXPECT_EQ(Result()._retryImage->sprite, scene) << "touch keeps the scene's pictures";
  Result().ChangeUI(::InputType::Keyboard);
  EXPECT_EQ(Result()._retryImage->sprite, Result()._keyboardR);
  EXPECT_EQ(Result()._nextImage->sprite, Result()._keyboardSpace);
  EXPECT_EQ(Result()._skipImage->sprite, Result()._keyboardN);
  Result().ChangeUI(::InputType::GamePad);
  EXPECT_EQ(Result()._retryImage->sprite, Result()._gamePadY);
  EXPECT_EQ(Result()._nextImage->sprite, Result()._gamePadA);
  EXPECT_EQ(Result()._skipImage->sprite, Result()._gamePadX);
  // After a switch from pad to mouse the retry prompt still shows the pad's picture.
  Result().ChangeUI(::InputType::Mouse);
  EXPECT_EQ(Result()._retryImage->sprite, Result()._gamePadY);
}

// Both inputs must be ignored after a failed run and must move on after a clear. Order 41 is the
// edge: there the key still reloads the scene, but the order stays 41 and the Next button is
// hidden.
TEST_F(TemplateScreensTest, SpaceAndPad16GoToTheNextOrderOnlyAfterAClear) {
  struct Case {
    bool isClear;
    int order;
    bool pad;
    int orderAfter;
    bool reloads;
  };
  for (const Case c : {Case{false, 1, false, 1, false}, Case{false, 1, true, 1, false},
                       Case{true, 1, false, 2, true}, Case{true, 1, true, 2, true},
                       Case{true, 41, false, 41, true}}) {
    SCOPED_TRACE(testing::Message() << "clear " << c.isClear << ", order " << c.order);
    // A fresh scene for each case, because a case that reloads would otherwise hand its state to
    // the next one. The stored order is then set to the same value that Init receives.
    Play(1, "InGame");
    Progress().UpdateStageOrder(c.order);
    Result().Owner().SetActive(true);  // the key watch runs while the card shows
    Result().Init(100, c.isClear ? 120 : 10, 0, c.isClear, true, false, ::InputType::Keyboard,
                  c.order);
    EXPECT_EQ(Result()._nextButton->Owner().ActiveSelf(), c.isClear && c.order != 41);
    // An object made by hand does not survive a scene load, so its absence later proves a reload.
    // The order alone could not tell this at 41, where it is the same before and after.
    engine::GameObject::Create("MarkOfThisLoad");
    if (c.pad)
      Pad(16);
    else
      Key("Space");
    EXPECT_EQ(Progress().GetStageOrder(), c.orderAfter);
    EXPECT_EQ(engine::GameObject::FindByName("MarkOfThisLoad") == nullptr, c.reloads);
  }
}

TEST_F(TemplateScreensTest, TheNextButtonSendsTheWinPlacementThenAdvancesAndRetryReplays) {
  Result().Owner().SetActive(true);  // buttons take clicks while the card shows
  Result().Init(100, 120, 120, true, true, false, ::InputType::Touch, 1);
  // Forgets whatever was sent while the scene was built, so that the list below holds only what
  // the click sends.
  host.ClearSent();
  Result()._nextButton->Click();
  EXPECT_EQ(host.ParametersOf("TestADShowNative"), std::vector<std::string>{"103"});
  // The stored order advances within the click itself; the scene that plays it is there only after
  // the next frame.
  EXPECT_EQ(Progress().GetStageOrder(), 2);
  Frame();
  EXPECT_EQ(Model().StageOrder().OrderId, 2) << "the scene played the next order";
  // Result() now finds the panel of the newly loaded scene, which has to be activated again before
  // its buttons take clicks.
  Result().Owner().SetActive(true);
  Result().Init(100, 10, 0, false, true, false, ::InputType::Touch, 2);
  engine::GameObject::Create("MarkOfThisLoad");
  Result()._retryButton->Click();
  Frame();
  EXPECT_EQ(engine::GameObject::FindByName("MarkOfThisLoad"), nullptr);
  // Retry reloads the scene, as the missing mark shows, but leaves the stored order at 2.
  EXPECT_EQ(Progress().GetStageOrder(), 2);
}

struct ChoiceCase {
  const char* what;
  int clearScore, nowScore;
  bool pose, bossFell;
  const char* panel;
};

// A win needs all three: a score of at least the clear score, the pose held and the boss not
// fallen. So 1000 of 1000 wins, 999 loses, and 1001 loses as soon as one of the other two fails.
TEST_F(TemplateScreensTest, TheWinPanelShowsExactlyWhenTheRunCleared) {
  const std::vector<ChoiceCase> cases = {
      {"equal to the clear score", 1000, 1000, true, false, "WinPanel"},
      {"above", 1000, 1400, true, false, "WinPanel"},
      {"one short", 1000, 999, true, false, "LostPanel"},
      {"above but the boss fell", 1000, 1001, true, true, "LostPanel"},
      {"above but no pose", 1000, 1001, false, false, "LostPanel"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    Play(1, "InGame");
    // The rule is asked directly first and then through the panel that really opens, so the two
    // cannot drift apart.
    EXPECT_EQ(InGameUIVM::ShowsWinPanel(c.clearScore, c.nowScore, c.pose, c.bossFell),
              std::string(c.panel) == "WinPanel");
    // The fourth argument is false in every row, also where WinPanel is expected, so the choice
    // must rest on the scores, the pose and the boss.
    Hud()->ShowResultPanel(c.clearScore, c.nowScore, 0, false, c.pose, c.bossFell,
                           ::InputType::Keyboard, 1);
    Frame();
    EXPECT_TRUE(Showing(c.panel));
    EXPECT_FALSE(Showing(std::string(c.panel) == "WinPanel" ? "LostPanel" : "WinPanel"));
    if (std::string(c.panel) == "LostPanel") {
      // The lose panel is told why the run failed: firstBool carries the pose result and
      // secondBool whether the boss fell.
      auto* lost = dynamic_cast<LostPanel*>(UIManager::Instance().Find("LostPanel"));
      EXPECT_EQ(lost->firstBool, c.pose);
      EXPECT_EQ(lost->secondBool, c.bossFell);
    }
    // The next round starts without the shell's panel of this one.
    UIManager::Instance().HidePanel(c.panel);
    Run(0.6);
  }
}

// Two language settings live side by side: LanguageManager for the template's labels and
// NewLanguageManager::mLanguage for the shell. Switching the second must change the shell's label
// only.
TEST_F(TemplateScreensTest, TheHudShowsTheStageAndTheShellPanelSaysClearScoreInItsLanguage) {
  EXPECT_EQ(Text(Hud()->_clearScoreText), "Clear: 150");
  EXPECT_EQ(Text(Hud()->_stageNameText), Model().UI()->StageName());
  Hud()->UpdateScore(37);
  EXPECT_EQ(Text(Hud()->_scoreText), "37");
  EXPECT_EQ(Hud()->Score, 37);
  auto* game = dynamic_cast<GamePanel*>(UIManager::Instance().Find("GamePanel"));
  // mLanguage is static and outlives this test, so the old value is put back at the end. The
  // checks are EXPECTs, which do not leave the function early, so that line is reached even when
  // one fails.
  const Language before = NewLanguageManager::mLanguage;
  NewLanguageManager::mLanguage = Language::Chinese;
  Hud()->Init(Model().UI());
  EXPECT_EQ(game->ClearScore->Text(), "目标分数: 150");
  EXPECT_EQ(Text(Hud()->_clearScoreText), "Clear: 150") << "the template's label stays";
  NewLanguageManager::mLanguage = Language::English;
  Hud()->Init(Model().UI());
  EXPECT_EQ(game->ClearScore->Text(), "Clear: 150");
  NewLanguageManager::mLanguage = before;
}

TEST_F(TemplateScreensTest, AScoreUpEffectCalledAgainRestartsFromATiltAndHidesAfterItsHold) {
  engine::Transform& label = Hud()->_scoreUpEffect->OwnerTransform();
  Hud()->ShowScoreUpEffect(50);
  EXPECT_EQ(Text(Hud()->_scoreUpEffect), TemplateText::Get("ingame_point") + "+50");
  EXPECT_TRUE(label.Owner().ActiveSelf());
  Run(1);
  EXPECT_NEAR(label.LocalScale().x, 1, 1e-4) << "grown in 0.2 s";
  // Called while the first effect still shows: scale and tilt must jump back to their starting
  // values at once, before any frame runs.
  Hud()->ShowScoreUpEffect(80);
  EXPECT_NEAR(label.LocalScale().x, 0, 1e-6);
  EXPECT_NEAR(label.LocalEulerAngles().z, InGameUIVM::ScoreUpTiltDegrees, 1e-3);
  EXPECT_EQ(Text(Hud()->_scoreUpEffect), TemplateText::Get("ingame_point") + "+80");
  // This is 4.1 s after the first call. A hide still pending from that call would already have
  // switched the label off, so being active proves that the second call replaced it.
  Run(3.1);
  EXPECT_TRUE(label.Owner().ActiveSelf()) << "3.1 s after the second call";
  Run(0.2);
  EXPECT_FALSE(label.Owner().ActiveSelf()) << "3.3 s after the second call";
  // The angle may be read back negative or above a full turn. Adding 360 and taking the remainder
  // maps 380, 20 and -340 all to 20.
  EXPECT_NEAR(std::fmod(label.LocalEulerAngles().z + 360, 360), 20, 1e-2) << "380 degrees";
}

TEST_F(TemplateScreensTest, TheClearPanelsButtonSendsTheHomePlacementAndItsKeysDoNot) {
  Progress().UpdateFailCount(3);
  struct Case {
    const char* how;
    bool placement;
  };
  // Each way leaves for the home scene, so every case plays the game scene anew. The fail count
  // set above the loop must still be in the text each time.
  for (const Case c : {Case{"button", true}, Case{"Space", false}, Case{"pad 16", false}}) {
    SCOPED_TRACE(c.how);
    Play(1, "InGame");
    ClearPanel& clear = *Hud()->_clearPanel;
    clear.Show();
    EXPECT_EQ(Text(clear._sorryCountText),
              TemplateText::Format(TemplateText::Get("sorry_count"), "3"));
    host.ClearSent();
    if (std::string(c.how) == "button")
      clear._homeButton->Click();
    else if (std::string(c.how) == "Space")
      Key("Space");
    else
      Pad(16);
    EXPECT_EQ(Placements().size(), c.placement ? 1u : 0u);
    if (c.placement) {
      EXPECT_EQ(Placements()[0], "106");
    }
    EXPECT_TRUE(RunUntil([this] { return Scene() == "Home"; }, 0.8));
  }
}

TEST_F(TemplateScreensTest, TheTutorialPlaysTheFilmOfTheLanguageAndEachWayToCloseCallsBack) {
  TutorialPanel& tutorial = *Hud()->_tutorialPanel;
  int closed = 0;
  tutorial.Show([&closed] { ++closed; });
  EXPECT_TRUE(tutorial.Owner().ActiveSelf());
  EXPECT_EQ(Text(tutorial._title), TemplateText::Get("tutorial"));
  EXPECT_EQ(tutorial._videoPlayer->clip, tutorial._videoENClip);
  EXPECT_TRUE(tutorial._videoPlayer->IsPlaying());
  Run(1.7);
  EXPECT_EQ(tutorial._videoPlayer->FrameIndex(), 1) << "the film moves on";
  // Both keys are fed before the one Frame call, so the panel sees them together. Each closes it
  // and runs the callback, hence a count of 2.
  engine::Input::Feed({.kind = engine::InputEvent::Kind::KeyDown, .name = "Space"});
  engine::Input::Feed({.kind = engine::InputEvent::Kind::KeyDown, .name = "Return"});  // Submit
  Frame();
  EXPECT_FALSE(tutorial.Owner().ActiveSelf());
  EXPECT_EQ(closed, 2) << "Space and Submit in one frame";
  LanguageManager::I()->SetLanguage("jp");
  // A null callback is allowed: the close button must then simply hide the panel. The language is
  // switched before Show, which has to pick the Japanese film.
  tutorial.Show(nullptr);
  EXPECT_EQ(tutorial._videoPlayer->clip, tutorial._videoJPClip);
  tutorial._closeButton->Click();
  EXPECT_FALSE(tutorial.Owner().ActiveSelf());
}

TEST_F(TemplateScreensTest, TheDeleteDialogAnsweredNoRunsEachCloseActionAndYesErasesFirst) {
  DeletePanel& dialog = *BuildDeleteForTest();
  int closed = 0;
  dialog.Show([&closed] { ++closed; });
  // A second Show before any answer adds its action to the first instead of replacing it, so a
  // single No brings closed to 2.
  dialog.Show([&closed] { ++closed; });
  EXPECT_EQ(Text(dialog._titleText), TemplateText::Get("delete_title"));
  EXPECT_EQ(Text(dialog._yesButtonText), TemplateText::Get("yes"));
  dialog._noButton->Click();
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(dialog.Owner().ActiveSelf());

  Progress().UpdateScore("Ramp", 400);
  Progress().UpdateFailCount(9);
  dialog.Show(nullptr);
  dialog._yesButton->Click();
  // Read straight after the click with no frame in between, so the erasing must be finished inside
  // the click handler and not wait for the scene change.
  const SaveData file = FileRecord();
  EXPECT_TRUE(file.Stages.empty());
  EXPECT_EQ(file.StageOrder, 0);
  EXPECT_EQ(file.FailCount, 0);
  EXPECT_EQ(Scene(), "InGame") << "erased before the home scene loads";
  EXPECT_TRUE(RunUntil([this] { return Scene() == "Home"; }, 0.8));
}

}  // namespace
}  // namespace ingame_test
