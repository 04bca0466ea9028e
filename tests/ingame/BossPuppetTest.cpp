// The boss on a real physics world: the shipped prefab standing on the ground, pushed and hit
// at the chest, or losing the ground under its feet; and its balance controller and fall rule
// against their formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/character/BossCharacter.h"
#include "content/stages/StagePhysics.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "ingame/BossBalance.h"
#include "ingame/BossPuppet.h"

namespace {

// Gives each test a runtime with physics and a ground to stand on. Boss() sets boss and counts
// falls through a subscription tied to that boss, so it has to be called before Part().
class BossPuppetTest : public ::testing::Test {
 protected:
  BossPuppetTest() {
    runtime.AddSystem(&physics);
    // One metre thick and centred at -0.5, so its top lies at height 0, where Boss() puts the
    // soles by default.
    Block("Ground", {20, 1, 20}, {0, -0.5f, 0});
  }
  ~BossPuppetTest() override {
    // Objects go first, while the physics system they use is still registered.
    runtime.DestroyAllObjects();
    runtime.RemoveSystem(&physics);
  }

  engine::GameObject* Block(const char* name, engine::Vec3 size, engine::Vec3 at) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }
  // The shipped boss standing with its soles at `feet`, facing +z; counts its falls.
  BossPuppet* Boss(engine::Vec3 feet = engine::Vec3{0}) {
    engine::GameObject* spot = engine::GameObject::Create("BossSpot");
    spot->GetTransform().SetPosition(feet);
    boss = BuildBossCharacter(&spot->GetTransform());
    BossPuppet* puppet = boss->GetComponentInChildren<BossPuppet>();
    puppet->OnLoseBalance().Subscribe([this] { ++falls; }).AddTo(boss);
    return puppet;
  }
  engine::Rigidbody* Part(const char* name) const {
    return boss->GetTransform().FindChild(name)->Owner().GetComponent<engine::Rigidbody>();
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest whole step, so a quotient just under a whole number does
    // not lose a frame; Run(FixedStep) gives 1.5, cut to 1 frame.
    for (int i = 0, n = static_cast<int>(seconds / engine::Clock::FixedStep + 0.5); i < n; ++i)
      runtime.Frame(engine::Clock::FixedStep);
  }
  // Runs `seconds` and answers the largest tilt seen (degrees).
  float RunWatching(BossPuppet* puppet, double seconds) {
    // Sampled after every frame, so the peak is kept even when the boss is upright again at the
    // end.
    float most = 0;
    for (int i = 0, n = static_cast<int>(seconds / engine::Clock::FixedStep + 0.5); i < n; ++i) {
      runtime.Frame(engine::Clock::FixedStep);
      most = std::max(most, puppet->TiltDegrees());
    }
    return most;
  }

  // Declared before runtime and therefore destroyed after it, so the runtime never holds a pointer
  // to a dead system.
  engine::PhysicsSystem physics{StagePhysics()};
  engine::Runtime runtime;
  engine::GameObject* boss = nullptr;
  int falls = 0;
};

TEST_F(BossPuppetTest, AStandingBossKeepsItsBalanceForThirtySecondsAndComesToRest) {
  BossPuppet* puppet = Boss();
  ASSERT_TRUE(puppet != nullptr);
  float mostTilt = 0, lowest = 1;
  for (int second = 0; second < 30; ++second) {
    mostTilt = std::max(mostTilt, RunWatching(puppet, 1));
    // Height is sampled once a second, tilt on every frame inside RunWatching.
    lowest = std::min(lowest, puppet->HeightRatio());
  }
  EXPECT_TRUE(puppet->HasHips());
  EXPECT_EQ(falls, 0);
  EXPECT_FALSE(puppet->HasLostBalance());
  EXPECT_LT(mostTilt, 1.f);
  EXPECT_GT(lowest, 0.95f);
  EXPECT_TRUE(puppet->IsAsleep()) << "standing still needs no drive, so it sleeps";
}

struct PushCase {
  const char* what;
  float newtonSeconds;  // at the torso, + toward the boss's back
  bool falls;
  bool balancing = true;  // false: no uprighting torque, no ankle lean; only the springs
  bool asleep = false;    // pushed once it has stood long enough to fall asleep
};

// The impulse a 20 kg player brings at 1 m/s is a light push; flying into the boss at a few
// metres a second is a hit. The threshold lies between 18 and 20 N·s at the chest (19 to 19.5
// awake, 18 to 18.5 asleep), between 17.5 and 19 at the back.
TEST_F(BossPuppetTest, APushBelowTheThresholdIsRecoveredAndAStrongHitFallsAndTellsOnce) {
  for (const PushCase c :
       {PushCase{"a light push on the chest", 6, false},
        PushCase{"a light push on the back", -6, false},
        PushCase{"a firm shove on the chest", 16, false},
        PushCase{"a firm shove on the back", -16, false},
        PushCase{"the same shove on a boss that does not balance", 16, true, false},
        PushCase{"a hit on the chest", 30, true}, PushCase{"a hit on the back", -30, true},
        PushCase{"a firm shove that wakes it", 16, false, true, true},
        PushCase{"a hit that wakes it", 30, true, true, true}}) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture, so the count has to start again for each.
    falls = 0;
    BossPuppet* puppet = Boss();
    // With a torque limit of 0 and both ankle gains at 0 the controller gives no output whatever
    // the lean. The push of 16 that a balancing boss recovers from then has to knock it over.
    if (!c.balancing)
      puppet->balance = {.maxUprightTorque = 0, .ankleGain = 0, .ankleSpeedGain = 0};
    // One second leaves the boss still awake and five let it fall asleep; the assertion below
    // makes sure the case starts in the state it names.
    Run(c.asleep ? 5 : 1);
    ASSERT_EQ(puppet->IsAsleep(), c.asleep);
    // The boss faces +z, so a positive value is negated to push it toward its back: 16 becomes an
    // impulse of -16 along z.
    Part("torso")->AddImpulse({0, 0, -c.newtonSeconds});
    const float most = RunWatching(puppet, 6);
    EXPECT_GT(most, 2.f) << "the push moved it";
    EXPECT_EQ(puppet->HasLostBalance(), c.falls);
    if (c.falls) {
      EXPECT_EQ(falls, 1);
      EXPECT_GT(puppet->TiltDegrees(), puppet->maxTiltDegrees) << "it lies on the lawn";
      Run(3);
      EXPECT_EQ(falls, 1) << "lying there raises nothing more";
    } else {
      EXPECT_EQ(falls, 0);
      EXPECT_LT(puppet->TiltDegrees(), 1.f) << "upright again";
    }
    // The boss is a child of the spot and goes with it. One step then runs before the next case
    // builds a boss in the same place.
    engine::GameObject::Destroy(&boss->GetTransform().Parent()->Owner());  // its spot
    Run(engine::Clock::FixedStep);
  }
}

TEST_F(BossPuppetTest, AFallenBossGoesLimpKeepingATenthOfEverySpring) {
  BossPuppet* puppet = Boss();
  // Strengths are noted before the push, because going limp changes them in place and the check
  // needs the built values.
  std::vector<std::pair<engine::HingeJoint*, float>> built;
  for (engine::HingeJoint* j : boss->GetComponentsInChildren<engine::HingeJoint>())
    built.emplace_back(j, j->Spring().strength);
  ASSERT_EQ(built.size(), 9u) << "waist, two thighs, knees, ankles and shoulders";
  Run(1);
  Part("torso")->AddImpulse({0, 0, -30});
  Run(4);
  ASSERT_TRUE(puppet->HasLostBalance());
  for (const auto& [joint, strength] : built)
    EXPECT_FLOAT_EQ(joint->Spring().strength, strength * puppet->limpSpring)
        << joint->Owner().Name();
}

TEST_F(BossPuppetTest, ABossWhoseGroundGivesWayFallsByTheHeightRule) {
  // One metre high and centred at 0.5, so its top is at height 1, level with the soles. Once it is
  // gone, the ground is a metre below them.
  engine::GameObject* plinth = Block("Plinth", {2, 1, 2}, {0, 0.5f, 0});
  BossPuppet* puppet = Boss({0, 1, 0});
  Run(1);
  ASSERT_FALSE(puppet->HasLostBalance());
  engine::GameObject::Destroy(plinth);
  Run(1.5);
  EXPECT_EQ(falls, 1);
  EXPECT_LT(puppet->HeightRatio(), puppet->minHeightRatio);
}

TEST_F(BossPuppetTest, APuppetWithoutHipsSaysSoOnceAndNeverFalls) {
  std::vector<std::string> warnings;
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level != engine::LogLevel::Info) warnings.push_back(line);
  });
  engine::GameObject* root = engine::GameObject::Create("Boss");
  engine::GameObject* rig = engine::GameObject::Create("Rig", &root->GetTransform());
  auto* puppet =
      engine::GameObject::Create("Puppet", &rig->GetTransform())->AddComponent<BossPuppet>();
  Run(1);
  // Removed before the first assertion, since a failed ASSERT returns at once and would leave the
  // sink holding a reference to the dead local list.
  engine::Log::RemoveSink(sink);
  EXPECT_FALSE(puppet->HasHips());
  EXPECT_FALSE(puppet->HasLostBalance());
  EXPECT_EQ(puppet->TiltDegrees(), 0.f);
  // The run lasts many frames, so a single warning shows that it is not repeated on each one.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Boss/Rig/Puppet"), std::string::npos) << warnings[0];
}

struct FallCase {
  float tiltDegrees;
  float heightRatio;
  bool fallen;
};

// Either condition is enough alone. The pairs 44.9 and 45.1, and 0.61 and 0.59, sit just on each
// side of the limits, and the height cases keep the tilt at 10 or 0 so that only the height can
// decide.
TEST(BossFallRule, TheHipsHaveFallenPastFortyFiveDegreesOrBelowSixTenthsOfTheirHeight) {
  const BossPuppet rule;
  for (const FallCase c :
       {FallCase{0, 1, false}, FallCase{44.9f, 1, false}, FallCase{45.1f, 1, true},
        FallCase{120, 1, true}, FallCase{10, 0.61f, false}, FallCase{10, 0.59f, true},
        FallCase{0, 0, true}}) {
    EXPECT_EQ(rule.IsFallen(c.tiltDegrees, c.heightRatio), c.fallen)
        << c.tiltDegrees << " degrees, " << c.heightRatio << " of the height";
  }
}

struct DriveCase {
  const char* what;
  BossStance stance;
  float torque;  // N·m
  float ankle;   // degrees
};

// Each output opposes its input. A lean of 0.01 gives 900 * 0.01 = 9, so -9; a lean of 0.5 would
// give -450 and is held at -30. Leaning -0.3 while turning at -1 adds 270 and 90, held at 30. For
// the ankle, 0.05 m ahead gives 60 * 0.05 = 3, so -3; a drift of -0.2 m/s gives 12 * 0.2 = 2.4;
// and 0.4 m would give -24, held at -10.
TEST(BossBalanceTest, TheDriveIsASpringAndDamperOnTheLeanAndOnTheDriftEachBounded) {
  const BossBalance b;  // 900 N·m/rad, 90 N·m·s/rad, 30 N·m; 60 °/m, 12 ° per m/s, 10 °
  for (const DriveCase c : {
           DriveCase{"upright and still", {}, 0, 0},
           DriveCase{"leaning forward a little", {.lean = 0.01f}, -9, 0},
           DriveCase{"leaning back a little", {.lean = -0.01f}, 9, 0},
           DriveCase{"turning forward", {.leanRate = 0.1f}, -9, 0},
           DriveCase{"leaning far forward", {.lean = 0.5f}, -30, 0},
           DriveCase{"leaning far back and turning back", {.lean = -0.3f, .leanRate = -1}, 30, 0},
           DriveCase{"the weight a little ahead", {.comAhead = 0.05f}, 0, -3},
           DriveCase{"the weight drifting back", {.comSpeed = -0.2f}, 0, 2.4f},
           DriveCase{"the weight far ahead", {.comAhead = 0.4f}, 0, -10},
       }) {
    const BossDrive d = b.Step(c.stance);
    EXPECT_NEAR(d.uprightTorque, c.torque, 1e-3f) << c.what;
    EXPECT_NEAR(d.ankleLean, c.ankle, 1e-3f) << c.what;
  }
}

}  // namespace
