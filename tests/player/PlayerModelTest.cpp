/*
 * Checks the run's state object alone, without a runtime or a character. Switches fixed by the
 * background name are read directly, while score and flags are watched through subscriptions, so
 * the tests also pin down which calls notify and which stay silent.
 */
#include <gtest/gtest.h>

#include <string>

#include "player/PlayerModel.h"

namespace {

// The match is case-sensitive and covers the whole name: HouseOutSide gets the tie, Houseoutside
// gets nothing.
TEST(PlayerModel, CostumeSwitchesFollowTheBackgroundNameExactly) {
  struct Case {
    const char* bg;
    bool phone, tie;
  } cases[] = {{"Station", true, false},  {"House", false, true},  {"HouseOutSide", false, true},
               {"station", false, false}, {"HOUSE", false, false}, {"Houseoutside", false, false},
               {"Park", false, false},    {"", false, false}};
  for (const Case& c : cases) {
    PlayerModel model(c.bg, 3);
    EXPECT_EQ(model.IsPhone(), c.phone) << c.bg;
    EXPECT_EQ(model.IsTie(), c.tie) << c.bg;
  }
}

TEST(PlayerModel, StartsWithEveryFlagFalseAndNoScore) {
  PlayerModel model("Park", 0);
  EXPECT_EQ(model.Score().Value(), 0.f);
  for (const engine::ReactiveProperty<bool>* p :
       {&model.IsFinish(), &model.IsCountDown(), &model.IsGround(), &model.IsReady(),
        &model.IsStop(), &model.IsCheckPose(), &model.IsClear()})
    EXPECT_FALSE(p->Value());
}

TEST(PlayerModel, AddingNothingNotifiesNobodyAndScoresAccumulate) {
  PlayerModel model("Park", 0);
  int calls = 0;
  auto token = model.Score().Changes().Subscribe([&](float) { ++calls; });
  // Adding 0 leaves the value equal, so nothing is sent; the two real additions make two calls.
  model.AddScore(0);
  EXPECT_EQ(calls, 0);
  model.AddScore(2.5f);
  model.AddScore(100);
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(model.Score().Value(), 102.5f);
}

TEST(PlayerModel, FinishingTwiceNotifiesOnceAndStopGoesBackAndForth) {
  PlayerModel model("Park", 0);
  int finishes = 0;
  std::string stops;
  auto a = model.IsFinish().Changes().Subscribe([&](bool) { ++finishes; });
  // This stream sends the current value on subscribing, hence the leading 0. Then true adds 1,
  // false adds 0, and the repeated false adds nothing: "010".
  auto b = model.IsStop().AsObservable().Subscribe([&](bool v) { stops += v ? '1' : '0'; });
  model.Finish();
  model.Finish();
  model.SetStop(true);
  model.SetStop(false);
  model.SetStop(false);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(model.IsFinish().Value());
  EXPECT_EQ(stops, "010");
}

}  // namespace
