// A new player's first stages, played as the game plays them: timings drawn from the spread of
// what people press on a first try (fixed seed) clear stage order 0 at least half the time,
// and every run of the spread ends; the timing prompts follow the character's state, not the
// clock, so a squat held long still gets its release prompt only once it is deep; and the stage
// bot finds a clear on every stage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/StageBot.h"
#include "app/StageTrial.h"
#include "content/stages/TimingSpread.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "ingame/TimingPrompt.h"
#include "player/PlayerViewModel.h"
#include "shell/BrawnManager.h"

namespace {

// The data directory of a player who has seen the first-play tutorial, so the prompts speak
// from the start (they stand aside for its pages); removed afterwards.
class ReturningPlayer {
 public:
  ReturningPlayer()
      : path_(std::filesystem::temp_directory_path() /
              ("quorbelin-returning-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    const std::filesystem::path previous = engine::DataDirectory::Path();
    engine::DataDirectory::Set(path_);
    engine::Preferences::Close();
    engine::Preferences::SetInt(BrawnManager::PlayTimesPPName, 1);
    engine::Preferences::Close();
    engine::DataDirectory::Set(previous);
  }
  ~ReturningPlayer() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

TEST(FirstStages, StageOrderZeroClearsHalfOfTheFirstTriesAndEveryRunEnds) {
  StageTrialSettings settings;
  settings.stageOrder = 0;
  int cleared = 0, unended = 0;
  const std::vector<FlipTiming> tries = TimingSpread::FirstTries().Draw(200, 1);
  for (const FlipTiming& t : tries) {
    const RunReport r = RunStageTrial(t, settings);
    cleared += StageRunCleared(r);
    unended += !StageRunEnded(r);
  }
  EXPECT_GE(cleared, 100) << "of " << tries.size();
  EXPECT_EQ(unended, 0);
}

TEST(FirstStages, ThePromptsFollowTheCharactersState) {
  // The squat held for 1.2 s (late), the tuck pressed as the body rises and held until it
  // has come round.
  const FlipTiming late{.squatAt = 0.6, .releaseAt = 1.8, .tuckAt = 2.1, .openAt = 2.55};
  const ReturningPlayer returning;
  StageTrialSettings settings;
  settings.stageOrder = 0;
  settings.dataDirectory = returning.Path();
  int squatShallowAsked = 0, releaseAsked = 0, releaseTooSoon = 0, tuckAsked = 0, openAsked = 0;
  int openTooSoon = 0;
  settings.onFrame = [&](uint64_t) {
    const auto* prompt = engine::GameObject::FindComponent<TimingPrompt>();
    const auto* player = engine::GameObject::FindComponent<PlayerViewModel>();
    if (!prompt || !player || !player->GetModel()) return;
    const TimingCue cue = prompt->Shown();
    const bool deep = player->downLeg_R->Angle() <= TimingPrompt::DeepSquatKnee;
    if (player->IsSquatting() && !player->IsJumping()) {
      squatShallowAsked += !deep && cue == TimingCue::HoldToSquat;
      releaseAsked += cue == TimingCue::LetGoToJump;
      releaseTooSoon += cue == TimingCue::LetGoToJump && !deep;
    }
    tuckAsked += player->IsJumping() && cue == TimingCue::HoldToTuck;
    openAsked += cue == TimingCue::LetGoToOpen;
    openTooSoon += cue == TimingCue::LetGoToOpen &&
                   player->Flight().TurnAtTouchdown() < TimingPrompt::ComingRoundDegrees;
  };
  RunStageTrial(late, settings);
  EXPECT_GT(squatShallowAsked, 0) << "while the squat deepens it says to hold";
  EXPECT_GT(releaseAsked, 30) << "frames of the long squat asked to let go";
  EXPECT_EQ(releaseTooSoon, 0);
  EXPECT_GT(tuckAsked, 0);
  EXPECT_GT(openAsked, 0);
  EXPECT_EQ(openTooSoon, 0) << "the open-up is asked for only once the body comes round";
}

TEST(FirstStages, ThePromptsStayAwayFromLaterStages) {
  StageTrialSettings settings;
  settings.stageOrder = 5;
  int shown = 0;
  settings.onFrame = [&](uint64_t) {
    const auto* prompt = engine::GameObject::FindComponent<TimingPrompt>();
    shown += prompt && prompt->Shown() != TimingCue::None;
  };
  RunStageTrial(FlipTiming{}, settings);
  EXPECT_EQ(shown, 0);
}

}  // namespace

// The stage bot at its default effort finds a clearing run on every stage (a hint can always
// show one).
class BotOnEveryStage : public ::testing::TestWithParam<int> {};

TEST_P(BotOnEveryStage, FindsAClearAtItsDefaultEffort) {
  const StageBot::Result found = StageBot::Search({.stageOrder = GetParam()});
  EXPECT_TRUE(found.found) << found.trials << " tries";
  StageTrialSettings settings;
  settings.stageOrder = GetParam();
  EXPECT_TRUE(StageRunCleared(RunStageTrial(found.timing, settings)));
}

INSTANTIATE_TEST_SUITE_P(Orders, BotOnEveryStage, ::testing::Range(0, 28));
