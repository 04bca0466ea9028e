// The boss stage in the real game scene: the layout "Stage/BossArena" on the garden
// background, the real boss, the real character played by scripted input at 60 frames per
// second, and the real in-game controller deciding the run. Deterministic.
#include <memory>
#include <string>
#include <vector>

#include "content/stages/FlipTrial.h"
#include "content/stages/StageLayouts.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderAssetLoaders.h"
#include "ingame/BossPuppet.h"
#include "shell/panels/LostPanel.h"
#include "tests/ingame/GameSceneFixture.h"

namespace ingame_test {
namespace {

constexpr int ClearScore = 300;

class BossStageTest : public GameSceneFixture {
 protected:
  BossStageTest() {
    engine::RenderAssetLoaders::Register(engine::ResourceStore::Default());
    RegisterStageLayouts();
    frameSeconds = 1.0 / 60;
  }
  // Every stage order plays the boss's arena.
  void PlayArena(int order, const FlipTiming* timing = nullptr) {
    if (timing) {
      auto script = std::make_unique<engine::ScriptedInput>();
      std::string error;
      ASSERT_TRUE(script->LoadText(timing->Script(), "timing", error)) << error;
      input.SetScript(std::move(script));
    }
    StartStores();
    auto stages = Stages();
    for (StageNormalDTO& s : stages->Values) {
      s.StageName = "BossArena";
      s.BgName = "HouseOutSide";
      s.ClearScore = ClearScore;
    }
    UseTables(stages);
    Progress().UpdateStageOrder(order);
    Load("GameScene");
    ASSERT_TRUE(Run()->StageBuilt());
    ASSERT_NE(Run()->Boss(), nullptr) << "the controller finds the boss in the layout";
  }
  engine::GameObject& BossRoot() const {
    return Run()->StageObject()->GetTransform().FindChild("BossSpot")->Child(0)->Owner();
  }
  bool Ended() const {
    const InGameState s = Model().State().Value();
    return s == InGameState::Clear || s == InGameState::Fail;
  }
};

TEST_F(BossStageTest, TheBossIsHiddenWhileTheRunWaitsAndStandsOnceItPlays) {
  PlayArena(0);  // a new save on order 0: the run waits for the tutorial
  ASSERT_EQ(Model().State().Value(), InGameState::NotStarted);
  BossPuppet* boss = Run()->Boss();
  EXPECT_EQ(BossRoot().Name(), "Boss");
  EXPECT_FALSE(BossRoot().ActiveSelf()) << "the puppet's grandparent, the whole boss";
  Run(3);
  EXPECT_FALSE(boss->HasStarted()) << "a hidden boss neither balances nor falls";
  EXPECT_FALSE(boss->HasLostBalance());

  Model().SetPlaying();  // what the tutorial's callback does
  EXPECT_TRUE(BossRoot().ActiveSelf());
  Run(3);
  EXPECT_TRUE(boss->HasHips());
  EXPECT_FALSE(boss->HasLostBalance());
  EXPECT_LT(boss->TiltDegrees(), 1.f);
  EXPECT_GT(boss->HeightRatio(), 0.95f) << "its standing height was taken where it was shown";
}

struct BossRunCase {
  const char* what;
  FlipTiming timing;
  bool knocksTheBossOver;
};

// The shipped backflip's press with its own squat length, release to tuck and tuck held (s).
FlipTiming Flip(double squat, double tuckDelay, double hold) {
  FlipTiming t;
  t.releaseAt = t.squatAt + squat;
  t.tuckAt = t.releaseAt + tuckDelay;
  t.openAt = t.tuckAt + hold;
  return t;
}

class BossRunTest : public BossStageTest, public ::testing::WithParamInterface<BossRunCase> {};

TEST_P(BossRunTest, KnockingTheBossOverFailsTheRunAndLeavingHimStandingClearsIt) {
  const BossRunCase& c = GetParam();
  PlayArena(2, &c.timing);
  BossPuppet* boss = Run()->Boss();
  int falls = 0;
  bool bossDownAtFinish = false;
  boss->OnLoseBalance().Subscribe([&] { ++falls; }).AddTo(&Run()->Owner());
  Model()
      .Player()
      ->IsFinish()
      .AsObservable()
      .Subscribe([&](bool finished) {
        if (finished) bossDownAtFinish = boss->HasLostBalance();
      })
      .AddTo(&Run()->Owner());
  ASSERT_TRUE(RunUntil([this] { return Ended(); }, 14)) << "the run ends";
  const SaveData file = FileRecord();
  EXPECT_EQ(boss->HasLostBalance(), c.knocksTheBossOver);
  if (c.knocksTheBossOver) {
    EXPECT_EQ(falls, 1);
    EXPECT_TRUE(bossDownAtFinish) << "the boss's fall is what ended the run";
    EXPECT_EQ(Model().State().Value(), InGameState::Fail);
    EXPECT_TRUE(Model().IsBossLoseBalance().Value());
    EXPECT_TRUE(Model().Player()->IsFinish().Value()) << "the fall ends the player's run";
    EXPECT_TRUE(Model().Camera()->IsCountDown().Value()) << "the finish camera shows it";
    EXPECT_EQ(file.FailCount, 1);
    EXPECT_EQ(file.SuccessCount, 0);
    EXPECT_EQ(Model().GetHighScore(), 0);
    auto* lost = dynamic_cast<LostPanel*>(UIManager::Instance().Find("LostPanel"));
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(lost->secondBool) << "the lose card says the boss fell";
  } else {
    EXPECT_EQ(falls, 0);
    EXPECT_EQ(Model().State().Value(), InGameState::Clear);
    EXPECT_FALSE(Model().IsBossLoseBalance().Value());
    EXPECT_GE(Model().Player()->Score().Value(), ClearScore);
    EXPECT_EQ(file.SuccessCount, 1);
    EXPECT_EQ(file.FailCount, 0);
    EXPECT_EQ(Hud()->ResultPanelShown(), "WinPanel");
    Run(3);
    EXPECT_FALSE(boss->HasLostBalance()) << "still standing after the clear";
  }
}

// The shipped backflip lands on the shed's roof and leaves the boss standing (so does every
// timing within 20 ms of it on each of its three lengths); tucking early, 0.2 s after the jump,
// and holding the tuck 0.5 s carries the character over the roof's back edge into the boss.
// Found with these timings on this make-up of the character.
INSTANTIATE_TEST_SUITE_P(Flips, BossRunTest,
                         ::testing::Values(BossRunCase{"the shipped backflip lands on the roof",
                                                       WellTimed(JumpStyle::Backflip), false},
                                           BossRunCase{"an early tuck held long kicks the boss",
                                                       Flip(0.5, 0.2, 0.5), true}),
                         [](const ::testing::TestParamInfo<BossRunCase>& info) {
                           return info.param.knocksTheBossOver ? "KicksTheBossOver"
                                                               : "LandsOnTheRoof";
                         });

}  // namespace
}  // namespace ingame_test
