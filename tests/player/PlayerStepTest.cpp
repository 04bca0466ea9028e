// The physics step of the player: queued input, jump start, airborne spin, rest detection and
// the countdown, flip counting, the tutorial gate.
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

using Kind = engine::InputEvent::Kind;

class PlayerStepTest : public PlayerFixture {
 protected:
  // The rig started and stepped once (behaviours start on their first frame).
  // Without a Flips script the jump pushes nothing, so the free hips stay where they are.
  PlayerViewModel* Started(Style style = Style::None) {
    PlayerViewModel* p = Bare(style);
    model = Start(p);
    Frame();
    return p;
  }
  // Squats, jumps and waits until `jumping` (the routine's second step).
  void Airborne(PlayerViewModel* p) {
    p->QueueMouseDown();
    p->QueueMouseUp();
    for (int i = 0; i < 50 && !p->IsJumping(); ++i) Frame();
    ASSERT_TRUE(p->IsJumping());
  }
  std::shared_ptr<PlayerModel> model;
};

TEST_F(PlayerStepTest, PressAndReleaseInOneStepOnTheGroundSquatAndStartTheJumpAtOnce) {
  PlayerViewModel* p = Started(Style::Backflip);
  Feed(Kind::PointerDown);
  Frame();  // polled after this frame's physics step
  EXPECT_FALSE(p->IsSquatting());
  Frame();  // applied by the next one: a squat
  EXPECT_TRUE(p->IsSquatting());
  Feed(Kind::KeyDown);
  Feed(Kind::PointerUp);  // Space pressed and the pointer released in the same frame
  Frame();
  EXPECT_EQ(p->Driven(1).goal, 70) << "still squatting";
  Frame();  // press first (squat again), then release: the jump starts in this step
  EXPECT_TRUE(p->IsSquatting());
  EXPECT_FALSE(p->IsJumping()) << "the routine's second step comes 0.15 s later";
  // The take-off pose of the routine's first step is already set.
  EXPECT_EQ(p->Driven(1).goal, -10);
  EXPECT_EQ(p->Driven(4).goal, 180);
  EXPECT_FALSE(p->hips_rb->PositionLocks().z);
}

TEST_F(PlayerStepTest, AReleaseAloneDoesNothingAndSeveralPressesCountOnce) {
  PlayerViewModel* p = Started(Style::Backflip);
  Feed(Kind::KeyUp);
  Frame();
  Frame();
  EXPECT_FALSE(p->IsSquatting());
  Feed(Kind::KeyDown);
  Feed(Kind::PointerDown);
  Feed(Kind::PadDown, "16");
  Frame();
  p->QueueMouseDown();
  Frame();
  EXPECT_TRUE(p->IsSquatting());
  EXPECT_EQ(p->Driven(1).goal, 70) << "one squat, no jump";
  Run(0.5f);
  EXPECT_FALSE(p->IsJumping());
}

TEST_F(PlayerStepTest, StandingPushesUpTwentyNewtonsAndTheAirborneStepSpinsAndScores) {
  PlayerViewModel* p = Started();
  const float before = p->hips_rb->Velocity().y;
  Frame();
  EXPECT_NEAR(p->hips_rb->Velocity().y - before, 20.f / 2 * Step, 1e-3f)
      << "20 N on 2 kg for a step";
  Airborne(p);
  const float score = model->Score().Value();
  Frame();
  EXPECT_NEAR(p->hips_rb->AngularVelocity().x, -2, 0.01f)
      << "right axis × -spinSpeed, less the angular drag";
  EXPECT_NEAR(model->Score().Value() - score, 2, 1e-4f) << "100 points per second";
  p->ActionButtonPress();
  EXPECT_TRUE(p->IsSpinning());
  EXPECT_EQ(p->SpinSpeed(), 500);
  EXPECT_EQ(p->Driven(0).goal, -45);
  p->ActionButtonRelease();
  EXPECT_FALSE(p->IsSpinning());
  EXPECT_EQ(p->SpinSpeed(), 5);
  EXPECT_EQ(p->Driven(4).goal, 120);
}

TEST_F(PlayerStepTest, EveryFingerThatLandsOrLiftsIsAPressOrARelease) {
  PlayerViewModel* p = Started(Style::Backflip);
  auto touch = [](Kind kind, int finger) {
    engine::Input::Feed({.kind = kind, .name = "", .id = finger});
  };
  touch(Kind::TouchDown, 0);
  Frame();
  Frame();
  ASSERT_TRUE(p->IsSquatting()) << "the first finger squats";
  // With the first finger resting, a second one taps: its landing squats again, its lift jumps.
  touch(Kind::TouchDown, 1);
  Frame();
  touch(Kind::TouchUp, 1);
  Frame();
  Frame();
  EXPECT_EQ(p->Driven(1).goal, -10) << "the take-off pose: the jump started";
  // Two fingers landing in one frame press once: in the air, one tuck.
  for (int i = 0; i < 50 && !p->IsJumping(); ++i) Frame();
  touch(Kind::TouchDown, 2);
  touch(Kind::TouchDown, 3);
  Frame();
  Frame();
  EXPECT_TRUE(p->IsSpinning());
  touch(Kind::TouchUp, 3);
  Frame();
  Frame();
  EXPECT_FALSE(p->IsSpinning()) << "one of the two lifting opens up, the other still resting";
}

TEST_F(PlayerStepTest, APressDuringTheTakeOffSquatsAgain) {
  PlayerViewModel* p = Started(Style::Backflip);
  p->QueueMouseDown();
  p->QueueMouseUp();
  Frame();
  p->QueueMouseDown();
  Frame();
  EXPECT_FALSE(p->IsJumping());
  EXPECT_FALSE(p->IsSpinning());
  EXPECT_EQ(p->Driven(1).goal, 70);
}

TEST_F(PlayerStepTest, RestForOnePointFiveSecondsFinishesWithTheCountdownFromOneSecond) {
  PlayerViewModel* p = Started();
  p->hips_rb->SetPositionLocks({true, true, true});  // the standing force would lift the free hips
  Airborne(p);
  p->hips_rb->SetVelocity(engine::Vec3{0});
  Run(1.2f);
  EXPECT_NEAR(p->StopTimer(), 1.2f, 1e-4f);
  EXPECT_TRUE(model->IsCountDown().Value());
  // Moving again restarts the rest from 0; the countdown turns false at the next resting step.
  p->hips_rb->SetVelocity({0, 0, 1});
  Frame();
  EXPECT_EQ(p->StopTimer(), 0);
  EXPECT_TRUE(model->IsCountDown().Value());
  p->hips_rb->SetVelocity(engine::Vec3{0});
  int steps = 1;
  for (Frame(); !model->IsCountDown().Value() && steps < 200; ++steps) Frame();
  // 50 steps of 0.02 s, give or take the last one as the rest time is summed in floats.
  EXPECT_NEAR(steps, 50, 1);
  EXPECT_FALSE(model->IsFinish().Value());
  for (; !model->IsFinish().Value() && steps < 200; ++steps) Frame();
  EXPECT_NEAR(steps, 75, 1);
  EXPECT_TRUE(model->IsStop().Value());
  EXPECT_FALSE(model->IsCheckPose().Value()) << "a bare rig's feet read 0: no band";
}

TEST_F(PlayerStepTest, ABodyRockingAtTheThresholdNeverRestsYetTheRunEndsAfterTheLanding) {
  PlayerViewModel* p = Started();
  p->hips_rb->SetPositionLocks({true, true, true});  // the standing force would lift the free hips
  // A floor under the feet: the bare rig takes off from it and lands on it again.
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  floor->GetTransform().SetPosition({0, -0.2f, 0});
  floor->AddComponent<engine::BoxCollider>()->SetSize({2, 0.3f, 2});
  Airborne(p);
  int rocked = 0;
  auto rock = [&](int steps) {
    for (int i = 0; i < steps; ++i, ++rocked) {
      p->hips_rb->SetVelocity({0, 0, rocked % 2 ? 0.1f : -0.1f});
      Frame();
    }
  };
  // Without a Flips script the jump pushes nothing: the feet never leave the floor, and the
  // landing is the end of the jump routine.
  while (!p->CanLand() && rocked < 100) rock(1);
  ASSERT_TRUE(p->HasLanded());
  const int steps = static_cast<int>(PlayerViewModel::LandingSeconds / Step);
  rock(steps - 30);
  EXPECT_EQ(p->StopTimer(), 0);
  EXPECT_FALSE(model->IsFinish().Value()) << "rocking: still going";
  rock(30);
  EXPECT_TRUE(model->IsFinish().Value())
      << "ended " << PlayerViewModel::LandingSeconds << " s after the landing";
  EXPECT_TRUE(model->IsStop().Value());
  EXPECT_FALSE(model->IsCheckPose().Value()) << "the pose check ran on the body as it lies";
}

TEST_F(PlayerStepTest, FlipsCountOnEachInversionAfterComingUprightAgain) {
  PlayerViewModel* p = Started(Style::None);
  const float base = model->Score().Value();
  auto place = [&](float headY) {
    p->head->SetPosition({-0.4f, headY, 0});
    Frame();
  };
  float expected[] = {100, 300, 600};
  for (int n = 0; n < 3; ++n) {
    place(-2);  // the head well below the left foot
    place(-2);  // staying inverted counts once
    EXPECT_EQ(p->FlipCount(), n + 1);
    EXPECT_FLOAT_EQ(model->Score().Value() - base, expected[n]);
    place(2);
  }
}

TEST_F(PlayerStepTest, WithAHandDestObjectDevicesNeitherSquatNorJumpButOnClickTucks) {
  engine::GameObject::Create("HandDest");
  PlayerViewModel* p = Started();
  EXPECT_TRUE(p->IsTutorial());
  Feed(Kind::KeyDown);
  Frame();
  Feed(Kind::KeyUp);
  Frame();
  Run(0.5f);
  EXPECT_FALSE(p->IsSquatting());
  EXPECT_EQ(p->Driven(1).goal, -2) << "still standing";
  EXPECT_FALSE(p->IsJumping());
  p->OnClick();
  EXPECT_TRUE(p->IsSpinning());
  EXPECT_EQ(p->SpinSpeed(), 500);
}

TEST_F(PlayerStepTest, CanJumpTurnsOnOneSecondAfterStartAndCanLandAfterTheRoutine) {
  PlayerViewModel* p = Started();
  p->hips_rb->SetPositionLocks({true, true, true});  // the standing force would lift the free hips
  Run(0.9f);
  EXPECT_FALSE(p->CanJump());
  Run(0.2f);
  EXPECT_TRUE(p->CanJump());
  p->QueueMouseDown();
  p->QueueMouseUp();
  Run(0.7f);
  EXPECT_FALSE(p->CanLand());
  Run(0.12f);  // 0.15 + 0.1 + 0.5 s, each wait ending on a frame
  EXPECT_TRUE(p->CanLand());
}

}  // namespace
}  // namespace player_test
