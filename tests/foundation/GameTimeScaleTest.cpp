// The owner of the game's time scale: time stands while any hold is left and runs once the
// last one goes, however the holds end (released, destroyed, replaced, dropped by a new screen).
#include "foundation/GameTimeScale.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace {

class GameTimeScaleTest : public ::testing::Test {
 protected:
  GameTimeScaleTest() { GameTimeScale::ReleaseAll(); }
  ~GameTimeScaleTest() override { GameTimeScale::ReleaseAll(); }
  engine::Runtime runtime;
};

TEST_F(GameTimeScaleTest, TimeRunsOnlyOnceTheLastHoldIsGone) {
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
  GameTimeScale::Hold pause = GameTimeScale::Stop("PausePanel");
  GameTimeScale::Hold message = GameTimeScale::Stop("MsgPanel");
  EXPECT_EQ(engine::Time::TimeScale(), 0.f);
  EXPECT_EQ(GameTimeScale::Holders(), (std::vector<std::string>{"PausePanel", "MsgPanel"}));
  pause.Release();
  EXPECT_FALSE(pause.Held());
  EXPECT_EQ(engine::Time::TimeScale(), 0.f) << "the message still holds it";
  pause.Release();  // a second release lets go of nothing more
  EXPECT_EQ(GameTimeScale::HoldCount(), 1);
  { GameTimeScale::Hold gone = std::move(message); }
  EXPECT_TRUE(GameTimeScale::Running());
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(GameTimeScaleTest, AHoldMovedOverAnotherReleasesTheOneItReplaces) {
  GameTimeScale::Hold a = GameTimeScale::Stop("a");
  a = GameTimeScale::Stop("b");
  EXPECT_EQ(GameTimeScale::Holders(), std::vector<std::string>{"b"});
  a = GameTimeScale::Hold();
  EXPECT_TRUE(GameTimeScale::Running());
}

TEST_F(GameTimeScaleTest, ReleaseAllLetsTimeRunAndTheDroppedHoldsReleaseNothingLater) {
  GameTimeScale::Hold left = GameTimeScale::Stop("PausePanel");
  GameTimeScale::ReleaseAll();
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
  EXPECT_FALSE(left.Held());
  GameTimeScale::Hold fresh = GameTimeScale::Stop("MsgPanel");
  left.Release();
  EXPECT_EQ(GameTimeScale::Holders(), std::vector<std::string>{"MsgPanel"})
      << "the dropped hold does not take the new one with it";
  EXPECT_EQ(engine::Time::TimeScale(), 0.f);
}

}  // namespace
