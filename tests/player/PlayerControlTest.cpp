// The free-walking controller on a real physics world: the axes move its character
// controller at the walking speed, Left Shift boosts only the frame it went down, and the
// probe 2 m ahead pulls the walker down onto the ground it finds there.
#include "player/PlayerControl.h"

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/physics/CharacterController.h"

namespace player_test {
namespace {

using engine::InputEvent;
using engine::Vec3;

class PlayerControlTest : public PlayerFixture {
 protected:
  // Ground: a 40 × 40 m slab whose top is at y = 0, reaching z = 20.
  void Ground() {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
  }
  // A walker whose 2 m capsule stands on the ground when its object is at y = 1.
  PlayerControl* Walker(Vec3 position) {
    engine::GameObject* o = engine::GameObject::Create("Walker");
    o->GetTransform().SetPosition(position);
    o->AddComponent<engine::CharacterController>()->SetShape(0.4f, 2);
    return o->AddComponent<PlayerControl>();
  }
  void Key(InputEvent::Kind kind, const char* name) { Feed(kind, name); }
};

TEST_F(PlayerControlTest, WalksAlongItsAxesAtTheWalkingSpeed) {
  Ground();
  PlayerControl* walker = Walker({0, 1, 0});
  Frame();  // starts the script: walk takes the speed, 10 m/s
  EXPECT_FLOAT_EQ(walker->walk, 10);
  const Vec3 start = walker->OwnerTransform().Position();

  Key(InputEvent::Kind::KeyDown, "W");
  Key(InputEvent::Kind::KeyDown, "D");
  Run(0.5f);
  const Vec3 moved = walker->OwnerTransform().Position() - start;
  EXPECT_NEAR(moved.z, 5, 0.05f);  // forward × 1 × 10 m/s × 0.5 s
  EXPECT_NEAR(moved.x, 5, 0.05f);  // right × 1
  EXPECT_NEAR(moved.y, 0, 0.05f);  // held on the ground it stands on
  EXPECT_FLOAT_EQ(walker->dir.x, 1);
  EXPECT_FLOAT_EQ(walker->dir.z, 1);

  Key(InputEvent::Kind::KeyUp, "W");
  Key(InputEvent::Kind::KeyUp, "D");
  Key(InputEvent::Kind::KeyDown, "S");
  Run(0.2f);
  EXPECT_NEAR((walker->OwnerTransform().Position() - start).z, 3, 0.05f);  // back 2 m
}

TEST_F(PlayerControlTest, TheBoostLastsOnlyTheFrameLeftShiftWentDown) {
  Ground();
  PlayerControl* walker = Walker({0, 1, 0});
  Frame();
  Key(InputEvent::Kind::KeyDown, "W");
  Frame();
  const float before = walker->OwnerTransform().Position().z;
  Key(InputEvent::Kind::KeyDown, "Left Shift");
  Frame();
  EXPECT_FLOAT_EQ(walker->speed, 15);  // walk × run
  EXPECT_NEAR(walker->OwnerTransform().Position().z - before, 15 * Step, 1e-3f);
  Frame();  // still held, but no longer "went down"
  EXPECT_FLOAT_EQ(walker->speed, 10);
}

TEST_F(PlayerControlTest, TheGroundProbeAheadPullsTheWalkerDown) {
  Ground();
  PlayerControl* walker = Walker({0, 4, 0});
  Frame();
  Frame();
  // The probe from 2 m ahead hit the top of the ground (y 0); the walker was moved down by
  // that difference and stopped on the ground.
  EXPECT_NEAR(walker->rayOrigin.z, 2, 1e-4f);
  EXPECT_NEAR(walker->OwnerTransform().Position().y, 1, 0.05f);
  EXPECT_NEAR(walker->dirY.y, -1, 0.05f);  // still pressing down onto it
  EXPECT_FLOAT_EQ(walker->dirY.x, 0);
  EXPECT_FLOAT_EQ(walker->dirY.z, 0);
}

TEST_F(PlayerControlTest, WithNothingBelowTheProbeTheZeroPointIsTheTarget) {
  PlayerControl* walker = Walker({0, 3, 0});
  Frame();
  EXPECT_NEAR(walker->dirY.y, -3, 1e-4f);
  EXPECT_NEAR(walker->OwnerTransform().Position().y, 0, 1e-3f);
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace player_test
