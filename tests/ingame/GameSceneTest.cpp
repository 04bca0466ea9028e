// The in-game scene controller on the game's real scenes: the stage chosen from the saved
// order, the start of the run, the retry and leave keys, the input type, the hint timers, the
// boss rule, the goal, and what happens to bad data.
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "content/stages/StageLayouts.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiButton.h"
#include "foundation/GameTimeScale.h"
#include "ingame/BossPuppet.h"
#include "ingame/CameraModel.h"
#include "ingame/ClearPanel.h"
#include "ingame/TemplateText.h"
#include "ingame/TimingPrompt.h"
#include "player/PlayerViewModel.h"
#include "shell/BrawnManager.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/LostPanel.h"
#include "shell/panels/NewTutorialPanel.h"
#include "tests/ingame/GameSceneFixture.h"

namespace ingame_test {
namespace {

using GameSceneTest = GameSceneFixture;

// The run waits only for order 0 with no saved failure. One failure on order 0, or a later order
// such as 2 with none, starts it in Playing.
TEST_F(GameSceneTest, TheSavedStageOrderIsPlayedAndOrderZeroOnANewSaveWaitsForTheTutorial) {
  struct Case {
    int order;
    int fails;  // saved before the run
    InGameState state;
  };
  for (const Case c : {Case{0, 0, InGameState::NotStarted}, Case{0, 1, InGameState::Playing},
                       Case{2, 0, InGameState::Playing}}) {
    SCOPED_TRACE(c.order);
    Play(c.order);
    Progress().UpdateFailCount(c.fails);
    // Play has already loaded the scene once, before the failure count was written. The controller
    // picks its starting state as the scene loads, so the scene is loaded again to see the new
    // count.
    Load("GameScene");
    // Model() dereferences Run() unchecked, so this has to stop the test before any model check
    // runs.
    ASSERT_NE(Run(), nullptr);
    ASSERT_TRUE(Run()->StageBuilt());
    EXPECT_EQ(Model().StageOrder().OrderId, c.order);
    // The fixture's table pairs order n with StageId n + 1 and clearScores[n], so order 0 expects
    // 100 and order 2 expects 200.
    EXPECT_EQ(Model().Stage().ClearScore, clearScores[c.order]);
    EXPECT_EQ(Model().State().Value(), c.state);
    ASSERT_NE(Run()->Player(), nullptr);
    EXPECT_TRUE(Model().Player()->IsReady().Value()) << "the character plays in any state";
    EXPECT_EQ(Hud()->GetClearScore(), clearScores[c.order]);
    EXPECT_EQ(Hud()->GetScore(), 0);
    // The shell's game panel, created hidden, already carries the stage's name and score.
    auto* game = dynamic_cast<GamePanel*>(UIManager::Instance().Find("GamePanel"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->LevelName->Text(), Model().UI()->StageName());
    EXPECT_EQ(game->ClearScore->Text(), InGameUIVM::GamePanelClearScoreText(clearScores[c.order]));
  }
}

TEST_F(GameSceneTest, TheGameSceneShowsTheShellHudOneSecondAfterItStarts) {
  Play(1);
  EXPECT_EQ(host.ParametersOf("onReqOperate"), std::vector<std::string>{"2"});
  // Load already ran one frame, so this reaches 0.02 + 0.9 = 0.92 s, still short of the second;
  // the next 0.2 s passes it at 1.12 s.
  Run(0.9);
  EXPECT_FALSE(Showing("GamePanel"));
  Run(0.2);
  EXPECT_TRUE(Showing("GamePanel"));
}

TEST_F(GameSceneTest, RAndPadButton18CountAFailureAndPlayTheSameOrderAgain) {
  struct Case {
    const char* what;
    bool key;
  };
  for (const Case c : {Case{"R", true}, Case{"pad 18", false}}) {
    SCOPED_TRACE(c.what);
    Play(2, "InGame");
    // Taken after Play, because the second case starts from a save that may already hold the first
    // case's failure. The check is on the difference, not on a fixed count.
    const int fails = FileRecord().FailCount;
    // Nothing keeps this object across loads, so its absence afterwards proves the scene was
    // really loaded again rather than reset in place.
    engine::GameObject::Create("MarkOfThisLoad");  // goes with the scene
    if (c.key)
      Key("R");
    else
      Pad(18);
    EXPECT_EQ(FileRecord().FailCount, fails + 1);
    EXPECT_EQ(engine::GameObject::FindByName("MarkOfThisLoad"), nullptr) << "loaded again";
    ASSERT_NE(Run(), nullptr);
    EXPECT_EQ(Model().StageOrder().OrderId, 2);
    EXPECT_EQ(Scene(), "InGame");
  }
}

TEST_F(GameSceneTest, InTheShellsGameARetryKeySpendsABrawnOrOpensTheEnergyPanel) {
  // The number of brawns doubles as the expected rise in failures. With 1, the retry spends it,
  // counts one failure and goes to LoadScene; with 0, nothing is counted, the scene stays and
  // BrawnPanel opens.
  for (int brawns : {1, 0}) {
    SCOPED_TRACE(brawns);
    Play(2);
    BrawnManager::Instance().SetBrawns(brawns);
    const int fails = FileRecord().FailCount;
    Key("R");
    Frame();
    EXPECT_EQ(BrawnManager::Instance().Brawns(), 0);
    EXPECT_EQ(FileRecord().FailCount, fails + brawns) << "a retry that starts counts a failure";
    EXPECT_EQ(Scene(), brawns ? "LoadScene" : "GameScene");
    EXPECT_EQ(Showing("BrawnPanel"), brawns == 0);
    // Releases any hold on game time the case has left, so that it does not carry over into the
    // next one.
    GameTimeScale::ReleaseAll();
  }
}

TEST_F(GameSceneTest, RetryKeysActOnlyDuringTheRun) {
  Play(2);
  // 900 is far above the 200 that order 2 asks for, and with the pose checked the finish is a win.
  // The keys are then pressed with the result card already up.
  Model().Player()->AddScore(900);
  Model().Player()->SetCheckPose(true);
  Model().Player()->Finish();
  ASSERT_TRUE(Showing("WinPanel"));
  Key("R");
  Pad(18);
  // Gives a delayed retry time to happen before the checks, so they don't pass merely because it
  // had not started yet.
  Run(0.6);
  EXPECT_EQ(FileRecord().FailCount, 0) << "no failure is counted after the win";
  EXPECT_TRUE(Showing("WinPanel")) << "the card keeps its own buttons";
  EXPECT_EQ(Model().State().Value(), InGameState::Clear);
}

TEST_F(GameSceneTest, TheInputTypeFollowsTheLastKeyboardPointerOrPadPress) {
  Play(1);
  EXPECT_EQ(Model().InputType(), ::InputType::Keyboard);
  for (int button : {16, 17, 19}) {  // 18 too, but it also plays the scene again
    Play(1);
    Pad(button);
    EXPECT_EQ(Model().InputType(), ::InputType::GamePad) << button;
  }
  // The last pad press left the type at GamePad, so the touch has something to change.
  engine::Input::Feed(
      {.kind = engine::InputEvent::Kind::TouchDown, .name = "", .id = 1, .position = {5, 5}});
  Frame();
  EXPECT_EQ(Model().InputType(), ::InputType::Keyboard) << "a touch";
  // Puts the type back to GamePad first; without it the Return check would already hold from the
  // touch.
  Pad(17);
  Key("Return");
  EXPECT_EQ(Model().InputType(), ::InputType::Keyboard);
}

TEST_F(GameSceneTest, BackLeavesTheTemplatesRunForItsHomeAndPausesTheShellsGame) {
  engine::Preferences::SetInt(BrawnManager::PlayTimesPPName, 1);  // no first-play tutorial
  for (const char* how : {"Escape", "AC Back", "9", "10"}) {
    SCOPED_TRACE(how);
    // Names that start with a digit are pad buttons, so "9" and "10" go to Pad as numbers and the
    // others to Key. The cast matters because isdigit is undefined for a negative char.
    auto back = [this, how] {
      if (std::isdigit(static_cast<unsigned char>(how[0])))
        Pad(std::stoi(how));
      else
        Key(how);
    };
    Play(1, "InGame");
    if (std::string(how) != "AC Back") {  // the template keeps its own keys
      // Key and Pad each run two frames, 0.04 s, so the scene check that follows falls early in
      // the fade, before the template's home is loaded.
      back();
      EXPECT_EQ(Scene(), "InGame") << "the fade covers the screen first";
      EXPECT_TRUE(RunUntil([this] { return Scene() == "Home"; }, 0.8));
    }

    Play(1);
    // Waits past the one second after which the shell's HUD comes up, so back is pressed in a
    // normal running game.
    Run(1.1);
    back();
    Frame();
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_TRUE(Showing("PausePanel"));
    EXPECT_FALSE(GameTimeScale::Running());
    // Run steps whole frames of real time, so it advances even while the game's own time is
    // paused; the second back then comes well after the first.
    Run(0.5);
    back();
    Run(0.6);
    EXPECT_FALSE(Showing("PausePanel")) << "back again resumes";
    EXPECT_TRUE(GameTimeScale::Running());
  }
}

TEST_F(GameSceneTest, TheTemplateHomesPlayFadesToTheRunAndTheLoadingSceneToTheMainScene) {
  Play(1, "Home");
  Run(0.05);  // the home's buttons are wired when it starts
  auto* play = engine::GameObject::FindByName("Play")->GetComponent<engine::UiButton>();
  ASSERT_NE(play, nullptr);
  play->Click();
  EXPECT_TRUE(RunUntil([this] { return Scene() == "InGame"; }, 0.8));
  ASSERT_NE(Run(), nullptr);
  EXPECT_TRUE(Run()->StageBuilt());
  EXPECT_EQ(Model().StageOrder().OrderId, 1);

  // Chosen before the Loading scene runs, so the check at the end shows that passing through that
  // scene leaves the language alone.
  LanguageManager::I()->SetLanguage("en");
  Load("Loading");
  EXPECT_TRUE(RunUntil([this] { return Scene() == "MainScene"; }, 0.5));
  EXPECT_EQ(LanguageManager::I()->CurrentLanguage(), "en") << "the game keeps its one language";
}

TEST_F(GameSceneTest, TheTemplateHomeTakesTheShellsStageHudAway) {
  Play(1);
  // The HUD has to be up first, or its absence in the home would prove nothing.
  Run(1.1);
  ASSERT_TRUE(Showing("GamePanel"));
  Load("Home");
  Run(0.6);
  EXPECT_FALSE(Showing("GamePanel"));
}

// One saved state and the hints it should lead to. Order 0 without failures never starts playing
// here, so neither hint comes; the tutorial hint is expected for orders 0 and 1 but not for 2, and
// the retry hint for every run that plays.
struct HintCase {
  int order;
  int fails;
  bool tutorialHint;  // shown 10 s after the run starts playing
  bool retryHint;     // shown 60 s after the scene bound, while playing
};

TEST_F(GameSceneTest, TheTutorialHintComesAfter10SecondsOfPlayAndTheRetryHintAfter60) {
  for (const HintCase c : {HintCase{0, 0, false, false}, HintCase{0, 1, true, true},
                           HintCase{1, 0, true, true}, HintCase{2, 0, false, true}}) {
    SCOPED_TRACE(testing::Message() << "order " << c.order << ", fails " << c.fails);
    Play(c.order);
    Progress().UpdateFailCount(c.fails);
    // As in the saved order test, the second load makes the controller start from the failure
    // count just written; both timers are counted from this load.
    Load("GameScene");
    const engine::AlphaGroup* tutorial = Hud()->_tutorialTextCanvasGroup.Get();
    const engine::AlphaGroup* retry = Hud()->_retryText.Get();
    // With the frame run by Load this is 9.92 s, just before the tutorial hint is due. The next
    // 0.7 s ends at 10.62 s, past the 10.5 s at which the fade is complete, so alpha can be
    // compared with exactly 1.
    Run(9.9);
    EXPECT_EQ(tutorial->alpha, 0.f);
    Run(0.7);  // the hint fades in over 0.5 s
    EXPECT_EQ(tutorial->alpha, c.tutorialHint ? 1.f : 0.f);
    if (c.tutorialHint) {
      EXPECT_EQ(Hud()->_tutorialText->Text(), TemplateText::Get("tutorial_stop"));
    }
    // Reaches 10.62 + 49.2 = 59.82 s, just short of the retry hint. The last 0.7 s ends at 60.52
    // s, only one frame after a 0.5 s fade begun at 60 s, so a longer fade or a later start would
    // break the check below.
    Run(49.2);
    EXPECT_EQ(retry->alpha, 0.f);
    Run(0.7);
    EXPECT_EQ(retry->alpha, c.retryHint ? 1.f : 0.f);
    if (c.retryHint) {
      EXPECT_EQ(Hud()->_retryImage->sprite, Hud()->_keyboardR) << "the input type is Keyboard";
    }
  }
}

class BossRuleTest : public GameSceneFixture {
 protected:
  StandInBoss* Boss() { return dynamic_cast<StandInBoss*>(Run()->Boss()); }
  engine::GameObject* BossRoot() {
    return engine::GameObject::FindByName("Boss") ? engine::GameObject::FindByName("Boss")
                                                  : HiddenBossRoot();
  }
  // Walks down from the stage object, so it finds the root whether it is active or hidden. Nothing
  // is checked on the way: the stage must be built and must have a child named Boss.
  engine::GameObject* HiddenBossRoot() {
    return &Run()->StageObject()->GetTransform().FindChild("Boss")->Owner();
  }
};

TEST_F(BossRuleTest, TheBossIsHiddenUntilTheRunPlays) {
  // Must come before Play, which builds the stage table from bossOrder. Order 0 on a new save is
  // the one that waits, so the boss is moved there from its usual order 3.
  bossOrder = 0;
  Play(0);  // a new save on order 0: the run waits for the tutorial
  ASSERT_NE(Run()->Boss(), nullptr);
  EXPECT_EQ(Model().State().Value(), InGameState::NotStarted);
  EXPECT_FALSE(HiddenBossRoot()->ActiveSelf());
  EXPECT_TRUE(Run()->StageObject()->ActiveSelf()) << "only the boss's root is hidden";
}

TEST_F(BossRuleTest, ABossThatFallsFailsTheRunAtOnceAndShowsTheFinishCamera) {
  Play(3);
  ASSERT_NE(Boss(), nullptr);
  EXPECT_EQ(Model().State().Value(), InGameState::Playing);
  EXPECT_TRUE(HiddenBossRoot()->ActiveSelf());
  // A score of 900 against the 250 of order 3, with the pose checked, would be a clear if the
  // player finished. The failure below therefore comes from the boss alone.
  Model().Player()->AddScore(900);
  Model().Player()->SetCheckPose(true);
  // No frame runs between the fall and the checks, so the state, the saved record and the lose
  // card must all change within this call.
  Boss()->Fall();
  EXPECT_EQ(Model().State().Value(), InGameState::Fail);
  EXPECT_TRUE(Model().IsBossLoseBalance().Value());
  EXPECT_TRUE(Model().Player()->IsFinish().Value()) << "the player's finish changes nothing";
  EXPECT_TRUE(Model().Camera()->IsCountDown().Value());
  EXPECT_EQ(FileRecord().FailCount, 1);
  EXPECT_EQ(FileRecord().SuccessCount, 0);
  // The 900 points are not kept as a high score, since a failed run saves none.
  EXPECT_EQ(Model().GetHighScore(), 0);
  auto* lost = dynamic_cast<LostPanel*>(UIManager::Instance().Find("LostPanel"));
  ASSERT_NE(lost, nullptr);
  EXPECT_TRUE(lost->firstBool);
  EXPECT_TRUE(lost->secondBool);
  EXPECT_EQ(Hud()->ResultPanelShown(), "LostPanel");
}

// The reverse order of the test above: the clear comes first and is final, so the later fall must
// not change the state, the flag, the saved counts or the card.
TEST_F(BossRuleTest, ABossThatFallsAfterAClearChangesNothing) {
  Play(3);
  Model().Player()->AddScore(900);
  Model().Player()->SetCheckPose(true);
  Model().Player()->Finish();
  ASSERT_EQ(Model().State().Value(), InGameState::Clear);
  Boss()->Fall();
  EXPECT_EQ(Model().State().Value(), InGameState::Clear);
  EXPECT_FALSE(Model().IsBossLoseBalance().Value());
  EXPECT_EQ(FileRecord().SuccessCount, 1);
  EXPECT_EQ(FileRecord().FailCount, 0);
  EXPECT_EQ(Hud()->ResultPanelShown(), "WinPanel");
}

TEST_F(GameSceneTest, TheGoalEndsTheRunAsAClear) {
  struct Case {
    const char* scene;
    bool clearPanel;  // the template's own run thanks the player with it
  };
  for (const Case c : {Case{"InGame", true}, Case{"GameScene", false}}) {
    SCOPED_TRACE(c.scene);
    Play(2, c.scene);
    // Written after the scene has loaded, yet the clear panel is expected to show this 3, so the
    // count has to be read when the run is cleared and not when the scene starts.
    Progress().UpdateFailCount(3);
    // Both cases play order 2 on the same save, so the second may start with the first one's
    // success; only the rise by one is checked.
    const int successes = FileRecord().SuccessCount;
    // Order 2 asks for 200. The 40 still becomes the high score, because the run counts as a
    // clear.
    Model().Player()->AddScore(40);  // far below the clear score: the goal clears anyway
    Model().Player()->SetClear(true);
    EXPECT_EQ(Model().State().Value(), InGameState::Clear);
    EXPECT_EQ(FileRecord().SuccessCount, successes + 1);
    EXPECT_EQ(FileRecord().FailCount, 3);
    EXPECT_EQ(Model().GetHighScore(), 40);
    EXPECT_TRUE(Showing("WinPanel"));
    ClearPanel* clear = Hud()->_clearPanel.Get();
    EXPECT_EQ(clear->Owner().ActiveSelf(), c.clearPanel);
    if (c.clearPanel) {
      EXPECT_EQ(clear->_clearText->Text(), TemplateText::Get("clear"));
      EXPECT_NE(clear->_sorryCountText->Text().find('3'), std::string::npos)
          << clear->_sorryCountText->Text();
    }
    Load("LoadScene");
    Run(0.6);
  }
}

struct BrokenCase {
  const char* what;
  const char* stage;
};

// Covers three ways a stage can fail: no prefab under the name, a prefab that returns null, and
// one that returns an object without a character. Each must give a single warning naming the stage
// and lead back to the main panel.
TEST_F(GameSceneTest, AStageThatCannotBeBuiltIsNeverPlayedAndTheMainPanelComesBack) {
  engine::ResourceStore& store = engine::ResourceStore::Default();
  store.RegisterPrefab("Stage/Refused", [](engine::Transform*) -> engine::GameObject* {
    return nullptr;  // a layout whose references do not resolve builds nothing
  });
  store.RegisterPrefab("Stage/Empty", [](engine::Transform* parent) {
    return engine::GameObject::Create("Empty", parent);
  });
  for (const BrokenCase c :
       {BrokenCase{"no such layout", "Missing"}, BrokenCase{"the build is refused", "Refused"},
        BrokenCase{"no character under Player", "Empty"}}) {
    SCOPED_TRACE(c.what);
    // Each case counts its own warnings, so those of the case before have to go first.
    warnings.clear();
    StartStores();
    auto stages = Stages();
    // Values[1] is StageId 2, which the order table gives to order 1, the order saved just below.
    // The other stages stay playable.
    stages->Values[1].StageName = c.stage;
    UseTables(stages);
    Progress().UpdateStageOrder(1);
    Load("GameScene");
    ASSERT_NE(Run(), nullptr);
    EXPECT_FALSE(Run()->StageBuilt());
    EXPECT_EQ(engine::GameObject::FindComponent<PlayerViewModel>(), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(std::string("Stage/") + c.stage), std::string::npos) << warnings[0];
    // The way back is checked in steps: the loading scene within 1 s, the main scene within 8 s
    // more, then its panel within another second.
    EXPECT_TRUE(RunUntil([this] { return Scene() == "LoadHomeScene"; }, 1));
    EXPECT_TRUE(RunUntil([this] { return Scene() == "MainScene"; }, 8));
    EXPECT_TRUE(RunUntil([this] { return Showing("MainPanel"); }, 1));
  }
}

// The real layout loader over a copy of the asset folder that holds one broken stage file.
TEST_F(GameSceneTest, ABrokenLayoutFileIsOneLineNamingFileAndFieldAndThePlayerGoesBack) {
  engine::ResourceStore& store = engine::ResourceStore::Default();
  // A copy, not a reference, because the store's root is changed below and this is the value it
  // has to return to.
  const std::filesystem::path assets = store.Root();
  // Declared before the restorer, so it is destroyed after it: the shared store points at the real
  // assets again before the temp folder goes.
  TempDir root;
  for (const char* folder : {"masterdata", "Bg", "Material", "Props"})
    std::filesystem::copy(assets / folder, root.Path() / folder,
                          std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(root.Path() / "Stage");
  // The second coordinate is a string where a number belongs. The loader is expected to report it
  // by file name and by the path objects[0].position.
  WriteFile(root.Path() / "Stage" / "Broken.json",
            R"({"name": "Broken", "objects": [{"name": "Step", "position": [0, "up", 0]}]})");
  store.SetRoot(root.Path());
  // The default store is shared by the whole test process. Restoring it in a destructor also
  // covers a failed ASSERT, which returns from the test early.
  struct RestoreRoot {
    engine::ResourceStore& store;
    std::filesystem::path root;
    ~RestoreRoot() { store.SetRoot(root); }
  } restore{store, assets};
  // Runs after the root has been changed, so the layouts are registered with the folder that holds
  // Broken.json.
  RegisterStageLayouts();

  StartStores();
  auto stages = Stages();
  stages->Values[1].StageName = "Broken";
  UseTables(stages);
  Progress().UpdateStageOrder(1);
  Load("GameScene");
  EXPECT_FALSE(Run()->StageBuilt());
  // One warning more than for a stage that is merely missing: the loader reports the bad field,
  // then the controller reports where it sends the player.
  ASSERT_EQ(warnings.size(), 2u) << "the loader's line, then where the player goes";
  EXPECT_NE(warnings[0].find("Broken.json"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("objects[0].position"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("LoadHomeScene"), std::string::npos) << warnings[1];
  EXPECT_TRUE(RunUntil([this] { return Scene() == "LoadHomeScene"; }, 1));
}

struct SavedOrderCase {
  const char* what;
  const char* file;
};

TEST_F(GameSceneTest, ASavedStageOrderThatIsCorruptOrHasNoRecordStartsAtOrderZero) {
  // The table holds orders 0 to 3, so 99 and 17 have no record and -4 lies below the first. "two"
  // has the wrong type and the last text does not parse at all. All five must end at order 0 and
  // its clear score.
  for (const SavedOrderCase c :
       {SavedOrderCase{"beyond the last order", R"({"Stages":[],"StageOrder":99})"},
        SavedOrderCase{"negative", R"({"Stages":[],"StageOrder":-4})"},
        SavedOrderCase{"not a number", R"({"Stages":[],"StageOrder":"two"})"},
        SavedOrderCase{"no record in the table", R"({"Stages":[],"StageOrder":17})"},
        SavedOrderCase{"not JSON", "{{{"}}) {
    SCOPED_TRACE(c.what);
    // The order of steps matters: every object goes first, then the file is written, then the
    // stores start and read it. Play is not used here because it would overwrite the saved order
    // under test.
    Restart();
    WriteProgress(c.file);
    StartStores();
    UseTables(Stages());
    Load("GameScene");
    ASSERT_NE(Run(), nullptr);
    ASSERT_TRUE(Run()->StageBuilt());
    EXPECT_EQ(Model().StageOrder().OrderId, 0);
    EXPECT_EQ(Model().Stage().ClearScore, clearScores[0]);
  }
}

TEST_F(GameSceneTest, TheTimingPromptStandsAsideWhileTheFirstPlayTutorialTeaches) {
  for (const bool firstPlay : {true, false}) {
    SCOPED_TRACE(firstPlay);
    Restart();
    // The two cases differ only in this stored count, 0 for a first play and 1 for a returning
    // player, and it has to be set before Play loads the scene.
    engine::Preferences::SetInt(BrawnManager::PlayTimesPPName, firstPlay ? 0 : 1);
    Play(0);
    auto* prompt = engine::GameObject::FindComponent<TimingPrompt>();
    ASSERT_NE(prompt, nullptr);
    Run(0.5);
    EXPECT_EQ(prompt->Shown(), TimingCue::HoldToSquat) << "before the tutorial comes up";
    // From the tutorial's first page to its last, only the tutorial speaks.
    int tutorialFrames = 0, bothFrames = 0;
    // The condition also does the counting: RunUntil calls it before each frame, and each bool
    // adds 0 or 1. It ends on the first call that finds the tutorial hidden after having been
    // seen. For a returning player it never holds, so the full 20 s are run and show that no
    // tutorial appears.
    const bool ended = RunUntil(
        [&] {
          const bool tutorial = Showing(NewTutorialPanel::PanelName);
          tutorialFrames += tutorial;
          // The prompt counts as speaking while it has a cue or is still partly visible, so its
          // fade-out is included in the overlap.
          bothFrames +=
              tutorial && (prompt->Shown() != TimingCue::None || prompt->group->alpha > 0.f);
          return tutorialFrames > 0 && !tutorial;
        },
        20);
    if (firstPlay) {
      EXPECT_TRUE(ended) << "the tutorial hides itself after its fourth page";
      // 15 s is 750 frames of 0.02 s, so a tutorial that closes itself early fails here even
      // though it did end.
      EXPECT_GT(tutorialFrames, Frames(15));
      // The prompt fades out over its fade time as the first page fades in.
      EXPECT_LE(bothFrames, Frames(TimingPrompt::FadeSeconds) + 1);
      // Five frames, enough for the prompt to pick its cue again once the tutorial has gone; the
      // cue is checked, not how far it has faded in.
      Run(0.1);
      EXPECT_EQ(prompt->Shown(), TimingCue::HoldToSquat) << "the prompt speaks again after it";
    } else {
      EXPECT_EQ(tutorialFrames, 0);
      EXPECT_EQ(prompt->Shown(), TimingCue::HoldToSquat) << "a returning player keeps the prompt";
    }
  }
}

}  // namespace
}  // namespace ingame_test
