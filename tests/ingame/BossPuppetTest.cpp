// The boss's balance watch on a real physics world: a standing block figure that tips over
// reports it once; one that stands never does.
#include <gtest/gtest.h>

#include "content/stages/StagePhysics.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "ingame/BossPuppet.h"

namespace {

struct BossPuppetTest : ::testing::Test {
  engine::PhysicsSystem physics{StagePhysics()};
  engine::Runtime runtime;
  BossPuppetTest() {
    runtime.AddSystem(&physics);
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
  }
  ~BossPuppetTest() override {
    runtime.DestroyAllObjects();
    runtime.RemoveSystem(&physics);
  }
  // A 1.8 m, 80 kg block figure standing on the ground, leaning `lean` degrees forward.
  BossPuppet* Figure(float lean) {
    engine::GameObject* o = engine::GameObject::Create("Boss");
    o->GetTransform().SetPosition({0, 0.9f, 0});
    o->GetTransform().SetEulerAngles({lean, 0, 0});
    o->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.8f, 0.4f});
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetMass(80);
    auto* puppet = o->AddComponent<BossPuppet>();
    puppet->body = body;
    return puppet;
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / engine::Clock::FixedStep); ++i)
      runtime.Frame(engine::Clock::FixedStep);
  }
};

TEST_F(BossPuppetTest, AFigureThatTipsOverLosesItsBalanceOnce) {
  BossPuppet* falling = Figure(25);
  int falls = 0;
  auto token = falling->OnLoseBalance().Subscribe([&falls] { ++falls; });
  Run(0.2);
  EXPECT_EQ(falls, 0) << "still leaning, " << falling->TiltDegrees() << " degrees";
  Run(3);
  EXPECT_GT(falling->TiltDegrees(), BossPuppet::DefaultMaxTiltDegrees);
  EXPECT_EQ(falls, 1);
  EXPECT_TRUE(falling->HasLostBalance());
  token.Dispose();
}

TEST_F(BossPuppetTest, AnUprightFigureKeepsItsBalance) {
  BossPuppet* standing = Figure(0);
  Run(3);
  EXPECT_LT(standing->TiltDegrees(), 1.f);
  EXPECT_FALSE(standing->HasLostBalance());
}

}  // namespace
