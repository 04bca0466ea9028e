// The pose check: its bands, the folding of readings, and the reference frames of the real
// character standing, crouching and lying.
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

TEST(PoseCheck, BandsIncludeTheirEdges) {
  struct Case {
    float h, r, l;
    bool holds;
  } cases[] = {
      {50, -60, -60, true},     {75, -90, -90, true},     {49.9f, -60, -60, false},
      {75.1f, -75, -75, false}, {62, -59.9f, -75, false}, {62, -75, -90.1f, false},
      {15, -35, -35, true},     {30, -45, -45, true},     {14.9f, -40, -40, false},
      {20, -34.9f, -40, false}, {20, -40, -60, false},    {40, -40, -40, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerViewModel::PoseHolds(c.h, c.r, c.l), c.holds)
        << c.h << " " << c.r << " " << c.l;
}

TEST(PoseCheck, ReadingsAboveOneEightyFoldBelowZero) {
  EXPECT_NEAR(PlayerViewModel::PitchReading(engine::EulerToQuat({300, 0, 0})), -60, 1e-3f);
  EXPECT_NEAR(PlayerViewModel::PitchReading(engine::EulerToQuat({62.5f, 0, 0})), 62.5f, 1e-3f);
  EXPECT_NEAR(PlayerViewModel::PitchReading(engine::EulerToQuat({-75, 0, 0})), -75, 1e-3f);
}

class PoseCheckRig : public PlayerFixture {
 protected:
  // The character built under a Player object turned by `pitch` degrees about its side axis
  // (negative: leaning back), checked at once.
  bool Check(float pitch) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->GetTransform().SetEulerAngles({pitch, 0, 0});
    PlayerViewModel* p = BuildCharacter(&player->GetTransform(), JumpStyle::Backflip)
                             ->GetComponent<PlayerViewModel>();
    Start(p);
    const bool holds = p->IsCheckedPose();
    freeplay = PlayerViewModel::freeplay;
    return holds;
  }
  bool freeplay = false;
};

// The reference frames (Character.cpp): the head reads 50 standing straight, so band A passes
// a lean of 0 to 25 degrees forward; flat feet read -90, a tilt either way folds back inside it.
TEST_F(PoseCheckRig, StandingUpToAQuarterTurnForwardPassesAndLyingOnTheBackOrTheFaceFails) {
  EXPECT_TRUE(Check(0)) << "straight";
  EXPECT_FALSE(freeplay);
  EXPECT_TRUE(Check(20)) << "leaning forward as the landing pose does";
  EXPECT_FALSE(Check(30)) << "bent too far forward";
  EXPECT_FALSE(Check(-10)) << "leaning back";
  EXPECT_FALSE(Check(-90)) << "on the back";
  EXPECT_TRUE(freeplay) << "a failed check ends flip counting";
  EXPECT_FALSE(Check(90)) << "on the face";
  EXPECT_FALSE(Check(180)) << "upside down";
}

TEST_F(PoseCheckRig, AFlatFootReadsMinusNinetyAndATiltEitherWayReadsAboveIt) {
  for (float tilt : {0.f, 20.f, -20.f}) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->GetTransform().SetEulerAngles({tilt, 0, 0});
    PlayerViewModel* p = BuildCharacter(&player->GetTransform(), JumpStyle::Backflip)
                             ->GetComponent<PlayerViewModel>();
    const float reading = PlayerViewModel::PitchReading(p->foot_R->OwnerTransform().Rotation());
    EXPECT_NEAR(reading, -90 + std::fabs(tilt), 0.01f) << "tilted " << tilt;
  }
}

}  // namespace
}  // namespace player_test
