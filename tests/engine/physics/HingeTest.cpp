#include <cmath>

#include "engine/physics/HingeDrive.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

// A lever of mass m whose centre is L in front of a hinge about the world right axis, 2 m up.
// Every case runs on the general hinge and on the planar one, whose bodies are locked to the
// plane across the axis as it requires.
class HingeTest : public PhysicsFixture, public ::testing::WithParamInterface<bool> {
 protected:
  bool Planar() const { return GetParam(); }
  // A moving body in the plane across the right axis (for the planar hinge, locked to it).
  BodySettings InPlane(BodySettings s) const {
    if (Planar()) {
      s.positionLocks = {.x = true};
      s.rotationLocks = {.y = true, .z = true};
    }
    return s;
  }
  HingeId Hinge(HingeSettings settings) {
    settings.planar = Planar();
    return world.CreateHinge(settings);
  }
  HingeId Lever(float mass, HingeSettings settings, bool gravity = true) {
    lever = world.CreateBody(
        InPlane({.position = {0, 2, Length}, .mass = mass, .useGravity = gravity}));
    world.AddCollider(lever, {.size = {0.1f, 0.1f, 2 * Length}});
    settings.body = lever;
    settings.anchor = {0, 0, -Length};
    settings.axis = Axis::Right;
    return Hinge(settings);
  }
  static constexpr float Length = 0.5f;  // m
  BodyId lever{};
};

TEST_P(HingeTest, FreeLeverFallsToPlusNinetyAboutRight) {
  // Positive angles turn clockwise along the axis: forward pitches down.
  HingeId hinge = Lever(1, {});
  Run(0.2f);
  EXPECT_GT(world.HingeAngle(hinge), 5);
  EXPECT_GT(world.HingeVelocity(hinge), 0);
  world.SetDrag(lever, 3);  // the joint turns damped linear motion back into rotation
  world.SetAngularDrag(lever, 3);
  world.SetCanSleep(lever, false);
  Run(5);
  EXPECT_NEAR(world.HingeAngle(hinge), 90, 1);
  EXPECT_NEAR(world.Position(lever).y, 2 - Length, 0.01f);
}

TEST_P(HingeTest, SpringHoldsTargetAgainstGravityWithTheStaticDeflection) {
  // At rest the spring torque k·e balances m·g·L·cos(angle).
  const float k = 100, m = 1, target = -30;
  HingeId hinge = Lever(m, {.useSpring = true, .spring = {k, 0, target}});
  Run(4);
  const float deflection = m * 9.81f * Length * std::cos(target * DegToRad) / k * RadToDeg;
  EXPECT_NEAR(world.HingeAngle(hinge), target + deflection, 0.2f);
  EXPECT_NEAR(world.HingeVelocity(hinge), 0, 0.5f);
}

TEST_P(HingeTest, StiffSpringWithoutDamperIsStableOnALightBody) {
  // Far above the strength at which an explicit torque blows up at 50 Hz.
  HingeId hinge = Lever(0.1f, {.useSpring = true, .spring = {2000, 0, 40}});
  float highest = -1e9f;
  for (int i = 0; i < 250; ++i) {
    world.Step(Step);
    const float angle = world.HingeAngle(hinge);
    ASSERT_TRUE(std::isfinite(angle));
    highest = std::fmax(highest, angle);
    if (i > 150) {
      EXPECT_NEAR(angle, 40, 0.5f) << "step " << i;
    }
  }
  EXPECT_LT(highest, 41.f);  // no overshoot
}

TEST_P(HingeTest, SpringFollowsATargetRewrittenEveryStep) {
  HingeId hinge = Lever(1, {.useSpring = true, .spring = {500, 0, 0}}, false);
  float worst = 0;
  for (int i = 0; i < 200; ++i) {
    const float target = 30 * std::sin(i * Step * 3.f);
    world.SetHingeSpring(hinge, true, {500, 0, target});
    world.Step(Step);
    if (i > 25) worst = std::fmax(worst, std::fabs(world.HingeAngle(hinge) - target));
  }
  EXPECT_LT(worst, 3.f);
}

TEST_P(HingeTest, LimitsStopTheSpringAndWideRangesReadPast180) {
  struct Case {
    float min, max, target, expected;
  };
  const Case cases[] = {{-10, 20, 60, 20}, {-70, 200, 190, 190}, {-70, 200, -100, -70}};
  for (const Case& c : cases) {
    HingeId hinge = Lever(1,
                          {.useLimits = true,
                           .minAngle = c.min,
                           .maxAngle = c.max,
                           .useSpring = true,
                           .spring = {300, 0, c.target}},
                          false);
    for (int i = 0; i < 150; ++i) {
      // Lead the target round gradually so the lever goes the long way inside the limits.
      world.SetHingeSpring(hinge, true, {300, 0, c.target * std::fmin(1.f, i / 100.f)});
      world.Step(Step);
    }
    EXPECT_NEAR(world.HingeAngle(hinge), c.expected, 2) << c.min << ".." << c.max;
    world.DestroyBody(lever);
  }
}

TEST_P(HingeTest, HingeBetweenTwoBodiesKeepsThemJoined) {
  // Jointed to the world at y = 3 (a static body stands for it, clear of the lower bar).
  BodyId upper = world.CreateBody({.kind = BodyKind::Static, .position = {0, 3.2f, 0}});
  world.AddCollider(upper, {.size = Vec3{0.2f}});
  BodyId lower =
      world.CreateBody(InPlane({.position = {0, 2.5f, 0}, .angularDrag = 2, .useGravity = false}));
  world.AddCollider(lower, {.size = {0.1f, 1, 0.1f}});
  BodyId tip =
      world.CreateBody(InPlane({.position = {0, 1.5f, 0}, .angularDrag = 2, .useGravity = false}));
  world.AddCollider(tip, {.size = {0.1f, 1, 0.1f}});
  Hinge({.body = lower, .connected = upper, .anchor = {0, 0.5f, 0}});
  HingeId knee = Hinge({.body = tip,
                        .connected = lower,
                        .anchor = {0, 0.5f, 0},
                        .useSpring = true,
                        .spring = {200, 0, 30}});
  Run(3);
  EXPECT_NEAR(world.HingeAngle(knee), 30, 2);
  const Vec3 joint = world.Position(lower) + world.Rotation(lower) * Vec3{0, -0.5f, 0};
  const Vec3 top = world.Position(tip) + world.Rotation(tip) * Vec3{0, 0.5f, 0};
  EXPECT_LT(glm::length(joint - top), 0.02f);
}

TEST_P(HingeTest, DestroyingAJointedBodyRemovesItsHinge) {
  HingeId hinge = Lever(1, {.useSpring = true, .spring = {100, 0, 10}});
  world.DestroyBody(lever);
  Run(0.1f);
  EXPECT_EQ(world.HingeAngle(hinge), 0.f);
  world.SetHingeSpring(hinge, true, {});
}

INSTANTIATE_TEST_SUITE_P(GeneralAndPlanar, HingeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "planar" : "general"; });

TEST(HingeDrive, SpringClosesTheErrorInOneStepAndDamperOnlyBrakes) {
  const float h = 0.02f, error = 10 * DegToRad;
  const MotorCommand rest = SpringMotor({100, 0, 10}, 0, 0, h);
  EXPECT_NEAR(rest.targetVelocity, error / h, 1e-4f);
  EXPECT_NEAR(rest.maxImpulse, 100 * error * h, 1e-6f);
  const MotorCommand moving = SpringMotor({100, 0, 10}, 0, error / h, h);
  EXPECT_NEAR(moving.maxImpulse, 0, 1e-6f);  // already on its way: nothing to add
  const MotorCommand damper = SpringMotor({0, 4, 10}, 0, 3, h);
  EXPECT_EQ(damper.targetVelocity, 0.f);
  EXPECT_NEAR(damper.maxImpulse, 4 * 3 * h, 1e-6f);
  EXPECT_EQ(SpringMotor({0, 0, 10}, 0, 3, h).maxImpulse, 0.f);
}

}  // namespace
}  // namespace engine::test
