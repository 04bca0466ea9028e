// The state machine of a run and the counters and high score it keeps in the progress file.
#include <vector>

#include "ingame/InGameSceneModel.h"
#include "tests/ingame/InGameFixture.h"

namespace ingame_test {
namespace {

// Builds run models from stage and order records made in memory, feeds them scores, poses and boss
// falls, and compares the model's answers with the progress file. The constructor starts the
// stores first, since the tests read and write progress through them. FileRecord() reads the file
// anew, which shows that a result was saved and not merely held in memory. Loops over cases call
// DeleteData() before each new model, so counters and scores do not carry over. Stored scores are
// keyed by the stage name, "Ramp" by default.
class InGameSceneModelTest : public StoresFixture {
 protected:
  InGameSceneModelTest() { StartStores(); }
};

struct EndCase {
  const char* what;
  // Given both to the player and to SetState.
  float score;
  int clearScore;
  bool pose;
  bool bossFell;
  // 0 means that no score is stored beforehand.
  int storedHighScore;  // before the run
  InGameState state;
  int highScore;  // after the run
};

TEST_F(InGameSceneModelTest, AFinishedRunClearsOnlyWithThePoseNoBossFallAndTheClearScore) {
  // The score is cut to a whole number when saved, so 12.9 is kept as 12, and 99.9 does not reach
  // 100. A stored 200 survives a clear with 150, and a failed run saves no high score even when
  // its 150 is above the clear score.
  const std::vector<EndCase> cases = {
      {"equal to the clear score", 100, 100, true, false, 0, InGameState::Clear, 100},
      {"a fraction is cut off", 12.9f, 12, true, false, 0, InGameState::Clear, 12},
      {"a lower run keeps the best", 150, 100, true, false, 200, InGameState::Clear, 200},
      {"just under the clear score", 99.9f, 100, true, false, 0, InGameState::Fail, 0},
      {"the pose did not hold", 150, 100, false, false, 0, InGameState::Fail, 0},
      {"the boss fell", 150, 100, true, true, 0, InGameState::Fail, 0},
      {"a clear score of 0 and no score", 0, 0, true, false, 0, InGameState::Clear, 0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the wipe the counts would add up over the cases, and the expected 1 would hold only
    // for the first clear and the first fail.
    Progress().DeleteData();
    if (c.storedHighScore > 0) Progress().UpdateScore("Ramp", c.storedHighScore);
    InGameSceneModel model(Order(3), Stage(c.clearScore));
    model.Player()->AddScore(c.score);
    model.Player()->SetCheckPose(c.pose);
    model.SetBossLoseBalance(c.bossFell);
    model.SetPlaying();
    model.SetState(c.score);

    const bool cleared = c.state == InGameState::Clear;
    EXPECT_EQ(model.State().Value(), c.state);
    EXPECT_EQ(model.GetHighScore(), c.highScore);
    const SaveData file = FileRecord();
    EXPECT_EQ(file.SuccessCount, cleared ? 1 : 0);
    EXPECT_EQ(file.FailCount, cleared ? 0 : 1);
    EXPECT_EQ(model.FailCount(), file.FailCount);
    EXPECT_EQ(model.SuccessCount(), file.SuccessCount);
  }
}

TEST_F(InGameSceneModelTest, AFailedRunIsFinalAndCountsOnce) {
  InGameSceneModel model(Order(2), Stage(100));
  // Score and pose are both good enough to clear, which leaves the boss's fall as the only reason
  // to fail.
  model.Player()->AddScore(300);
  model.Player()->SetCheckPose(true);
  model.SetBossLoseBalance(true);
  model.SetState(0);  // the boss fell
  // With the flag taken back, the second SetState meets every condition for a clear. The state
  // still stays Fail, so the first result is the one that counts.
  model.SetBossLoseBalance(false);
  model.SetState(300);  // then the player finished
  EXPECT_EQ(model.State().Value(), InGameState::Fail);
  EXPECT_EQ(FileRecord().FailCount, 1);
  EXPECT_EQ(FileRecord().SuccessCount, 0);
  EXPECT_EQ(model.GetHighScore(), 0);
}

TEST_F(InGameSceneModelTest, TheStateRunsFromNotStartedThroughPlayingAndNeedsNotPlayingToEnd) {
  InGameSceneModel model(Order(0), Stage(100));
  std::vector<InGameState> seen;
  // The subscriber is told the current value at once, which is why NotStarted comes first in the
  // list.
  auto token = model.State().AsObservable().Subscribe([&](InGameState s) { seen.push_back(s); });
  model.SetPlaying();
  model.SetState(10);
  EXPECT_EQ(seen, (std::vector<InGameState>{InGameState::NotStarted, InGameState::Playing,
                                            InGameState::Fail}));

  // SetPlaying is never called here, and the run still ends. No score is added to the player
  // either, so it is the 120 passed to SetState that meets the clear score of 100.
  InGameSceneModel unstarted(Order(0), Stage(100));
  unstarted.Player()->SetCheckPose(true);
  unstarted.SetState(120);
  EXPECT_EQ(unstarted.State().Value(), InGameState::Clear);
  token.Dispose();
}

// A clear's high score, success count and stage order are one write of the progress, made
// before the Clear state is told: its subscribers (the result screens) find them saved. So for
// a landing that clears and for the goal; a demonstration writes none of them.
TEST_F(InGameSceneModelTest, SubscribersOfAClearFindItsHighScoreAndSuccessSavedTogether) {
  struct Case {
    const char* what;
    bool goal;
    // False for a demonstration, which reaches Clear but leaves the progress untouched.
    bool counts;
  };
  for (const Case c : {Case{"landed", false, true}, Case{"goal", true, true},
                       Case{"goal in a demonstration", true, false}}) {
    SCOPED_TRACE(c.what);
    Progress().DeleteData();
    InGameSceneModel model(Order(3), Stage(100));
    if (!c.counts) model.SetCountsNothing();
    model.Player()->AddScore(140.6f);
    // The goal cases run with the pose not held, so their Clear shows that ReachGoal does not ask
    // for it.
    model.Player()->SetCheckPose(!c.goal);
    // -1 tells a subscriber that never ran from one that saw 0, the value expected in a
    // demonstration.
    int highScoreSeen = -1, successesSeen = -1, successesOnFile = -1;
    auto token = model.State().Changes().Subscribe([&](InGameState s) {
      if (s != InGameState::Clear) return;
      highScoreSeen = model.GetHighScore();
      successesSeen = model.SuccessCount();
      // Read inside the callback, because a check after the run could not show that the file was
      // written before the state was told.
      successesOnFile = FileRecord().SuccessCount;
    });
    if (c.goal)
      model.ReachGoal(140.6f);
    else
      model.SetState(140.6f);
    EXPECT_EQ(model.State().Value(), InGameState::Clear);
    EXPECT_EQ(highScoreSeen, c.counts ? 140 : 0);
    EXPECT_EQ(successesSeen, c.counts ? 1 : 0);
    EXPECT_EQ(successesOnFile, c.counts ? 1 : 0);
    EXPECT_EQ(FileRecord().Stages.empty(), !c.counts);
    // A counted clear records the order id 3 given to the model; -1 is what the record holds when
    // no clear has been saved.
    EXPECT_EQ(FileRecord().ClearedOrder, c.counts ? 3 : -1);
    token.Dispose();
  }
}

TEST_F(InGameSceneModelTest, TheHighScoreIsRaisedByThePlayersScoreNotByTheArgument) {
  struct Case {
    float playerScore;
    int stored, argument, expected;
  };
  // The player's score decides whether to write, and the argument is what gets written. 39.5 beats
  // 39, so 40 is saved; 39.5 does not beat 40, so 41 is ignored; a tie at 40 ignores 45.
  for (const Case c : {Case{39.5f, 39, 40, 40}, Case{39.5f, 40, 41, 40}, Case{40, 40, 45, 40}}) {
    SCOPED_TRACE(c.stored);
    Progress().DeleteData();
    Progress().UpdateScore("Ramp", c.stored);
    InGameSceneModel model(Order(1), Stage(10));
    model.Player()->AddScore(c.playerScore);
    model.UpdateHighScore(c.argument);
    EXPECT_EQ(model.GetHighScore(), c.expected);
    EXPECT_EQ(FileRecord().Stages.at(0).Score, c.expected);
  }
}

TEST_F(InGameSceneModelTest, IsClearAsksWhetherTheStoredBestEverReachedTheClearScore) {
  // No run is played in this test: the answer comes from the stored score alone. A stage without a
  // record counts as 0, which misses 100 but meets a clear score of 0.
  EXPECT_FALSE(InGameSceneModel(Order(1), Stage(100)).IsClear()) << "never played";
  EXPECT_TRUE(InGameSceneModel(Order(1), Stage(0)).IsClear()) << "nothing to reach";
  Progress().UpdateScore("Ramp", 100);
  EXPECT_TRUE(InGameSceneModel(Order(1), Stage(100)).IsClear());
  EXPECT_FALSE(InGameSceneModel(Order(1), Stage(101)).IsClear());
}

TEST_F(InGameSceneModelTest, ANewModelTakesItsNamesCostumesAndInputTypeFromTheRecords) {
  LanguageManager::I()->SetLanguage("en");
  // The record's own name is "Stairs", yet the UI shows "The Ramp": the displayed name comes from
  // the field for the current language, not from StageName.
  InGameSceneModel english(Order(4), Stage(250, "Stairs", "Station"));
  EXPECT_EQ(english.UI()->StageName(), "The Ramp");
  EXPECT_EQ(english.UI()->ClearScore(), 250);
  EXPECT_TRUE(english.Player()->IsPhone());
  EXPECT_FALSE(english.Player()->IsTie());
  EXPECT_EQ(english.InputType(), ::InputType::Keyboard);
  EXPECT_EQ(english.State().Value(), InGameState::NotStarted);
  EXPECT_FALSE(english.IsBossLoseBalance().Value());
  EXPECT_FALSE(english.Camera()->IsCountDown().Value());
  EXPECT_EQ(english.StageOrder().OrderId, 4);

  // The language is switched before the next model is built, and that model takes the Japanese
  // name.
  LanguageManager::I()->SetLanguage("jp");
  EXPECT_EQ(InGameSceneModel(Order(4), Stage(250)).UI()->StageName(), "坂道");
}

}  // namespace
}  // namespace ingame_test
