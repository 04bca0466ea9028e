// The joint-spring rig on the real character: easing, the stand pose's copied springs, the
// squat's position lock and angles.
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

// Doubling the rate doubles the share closed per step, 0.09 to 0.18. A step of a whole second
// would give more than 1 and is cut to 1, so easing lands on its goal and can't overshoot; rate 0
// stays put.
TEST(PlayerRig, EasingFactorIsRateTimesStepTimesScaleClampedToOne) {
  EXPECT_NEAR(PlayerViewModel::EasingFactor(5, 0.02f, 0.75f), 0.09f, 1e-6f);
  EXPECT_NEAR(PlayerViewModel::EasingFactor(10, 0.02f, 0.75f), 0.18f, 1e-6f);
  EXPECT_EQ(PlayerViewModel::EasingFactor(5, 1.f, 0.75f), 1.f);
  EXPECT_EQ(PlayerViewModel::EasingFactor(0, 0.02f, 0.75f), 0.f);
}

class PlayerRigTest : public PlayerFixture {};

// The overwrite has two stages: Start fills the records and sets the foot masses, and the joints
// themselves get the zero damper by the first physics step.
TEST_F(PlayerRigTest, StartCopiesTheJointsSpringStrengthsWithDamperZeroAndOverwritesSceneDampers) {
  PlayerViewModel* p = Sandbox();
  float scene[PlayerViewModel::DrivenJointCount];
  for (int i = 0; i < PlayerViewModel::DrivenJointCount; ++i) {
    const engine::HingeJoint* joint = p->Driven(i).joint;
    ASSERT_NE(joint, nullptr) << i;
    // Saved before Start, so the records are compared with the scene's own strengths.
    scene[i] = joint->Spring().strength;
    ASSERT_GT(joint->Spring().damper, 0) << "the scene sets dampers so the overwrite shows";
  }
  Start(p);
  for (int i = 0; i < PlayerViewModel::DrivenJointCount; ++i) {
    EXPECT_EQ(p->Driven(i).record.strength, scene[i]) << i;
    EXPECT_EQ(p->Driven(i).record.damper, 0) << i;
  }
  EXPECT_EQ(p->foot_rb_R->Mass(), 10);
  EXPECT_EQ(p->foot_rb_L->Mass(), 10);
  Frame();  // starts the behaviour
  Frame();  // its first physics step
  for (int i = 0; i < PlayerViewModel::DrivenJointCount; ++i)
    EXPECT_EQ(p->Driven(i).joint->Spring().damper, 0) << i;
}

TEST_F(PlayerRigTest, OneEasingStepClosesNinePercentOfTheThighsWayAtRateFive) {
  PlayerViewModel* p = Sandbox();
  Start(p);
  Frame();
  Frame();
  // Stand: thighs' goal -2 from a target of 0; rate 5 at 0.02 s closes 9 % per step.
  EXPECT_NEAR(p->Driven(1).record.targetAngle, -2 * 0.09f, 1e-5f);
  // The joint receives the eased angle in the same step as the record.
  EXPECT_NEAR(p->Driven(1).joint->Spring().targetAngle, -2 * 0.09f, 1e-5f);
  Frame();
  // Each step leaves 0.91 of the remaining way, so after two 0.8281 is left and the angle is -2 ×
  // 0.1719 = -0.3438.
  EXPECT_NEAR(p->Driven(1).record.targetAngle, -2 * (1 - 0.91f * 0.91f), 1e-5f);
  EXPECT_EQ(p->Driven(0).record.targetAngle, 0) << "the waist's goal stays 0 when standing";
}

// Squat sets the goals at once, so no frame is run; easing the joints towards them is the later
// steps' work. Without a Flips script the goals are 0.
TEST_F(PlayerRigTest, SquatAnglesFollowTheStyle) {
  struct Case {
    Style style;
    float thigh, knee, ankle, shoulder;
  } cases[] = {{Style::Backflip, 70, -80, 20, -40},
               {Style::Gainer, 110, -75, 20, -40},
               {Style::Both, 110, -75, 20, -40},
               {Style::None, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    PlayerViewModel* p = Bare(c.style);
    Start(p);
    p->Squat();
    EXPECT_TRUE(p->IsSquatting());
    // Joint 0 is the waist; the two sides follow as runs of four in the same order, so side 0
    // covers 1 to 4 and side 4 covers 5 to 8.
    for (int side : {0, 4}) {
      EXPECT_EQ(p->Driven(1 + side).goal, c.thigh);
      EXPECT_EQ(p->Driven(2 + side).goal, c.knee);
      EXPECT_EQ(p->Driven(3 + side).goal, c.ankle);
      EXPECT_EQ(p->Driven(4 + side).goal, c.shoulder);
    }
  }
}

// Exactly one horizontal axis is freed. Only the yaws 0 and 180 count as facing along z; the
// diagonal 45 falls to x.
TEST_F(PlayerRigTest, SquatFreesZWhenFacingAlongZAndXOtherwise) {
  struct Case {
    float yaw;
    bool xFree, zFree;
  } cases[] = {{0, false, true},
               {180, false, true},
               {90, true, false},
               {45, true, false},
               {270, true, false}};
  for (const Case& c : cases) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    // Turned before the character is built and started, so the squat sees the final facing.
    player->GetTransform().SetEulerAngles({0, c.yaw, 0});
    PlayerViewModel* p = BuildCharacter(&player->GetTransform(), JumpStyle::Backflip)
                             ->GetComponent<PlayerViewModel>();
    // Both horizontal axes start locked, so the one the squat opens stands out; y starts free and
    // must stay free.
    p->hips_rb->SetPositionLocks({true, false, true});
    Start(p);
    p->Squat();
    const engine::AxisLocks locks = p->hips_rb->PositionLocks();
    EXPECT_EQ(!locks.x, c.xFree) << c.yaw;
    EXPECT_EQ(!locks.z, c.zFree) << c.yaw;
    EXPECT_FALSE(locks.y) << c.yaw;
  }
}

// Init alone switches the accessories, before any frame. They are looked up by name even when
// hidden, so both objects must exist on the character for every background.
TEST_F(PlayerRigTest, StartShowsTheAccessoriesOfTheBackground) {
  struct Case {
    const char* bg;
    bool phone, tie;
  } cases[] = {{"Station", true, false}, {"House", false, true}, {"Park", false, false}};
  for (const Case& c : cases) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    engine::GameObject* character = BuildCharacter(&player->GetTransform(), JumpStyle::Backflip);
    character->GetComponent<PlayerViewModel>()->Init(std::make_shared<PlayerModel>(c.bg, 0));
    EXPECT_EQ(character->GetTransform().FindChild("Phone")->Owner().ActiveSelf(), c.phone) << c.bg;
    EXPECT_EQ(character->GetTransform().FindChild("Tie")->Owner().ActiveSelf(), c.tie) << c.bg;
  }
}

}  // namespace
}  // namespace player_test
