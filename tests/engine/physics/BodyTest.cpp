/*
 * Exercises PhysicsWorld through its handles: each test creates bodies, adds colliders, applies
 * motion or forces, steps the world and reads the state back. Most expected values come from a
 * short formula, such as half a shape's height, speed times time or an exponential decay, so a
 * failure points at a wrong unit, sign or axis. Other tests feed in bad values or dead handles and
 * count the warnings. The last one simulates a whole scene twice and compares the results bit for
 * bit.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

using BodyTest = PhysicsFixture;

struct RestCase {
  const char* name;
  ColliderSettings collider;
  float restHeight;  // m, centre above the ground's top
};

// Position reads the body's origin, not its centre of mass. The pyramid shows it: its base lies
// 0.4 below the origin and it rests at 0.4, though its mass centre is only 0.2 above the base. The
// capsule's height includes its caps, so 1.2 gives 0.6.
TEST_F(BodyTest, ShapesComeToRestOnTheGroundAtTheirHalfHeight) {
  const RestCase cases[] = {
      {"box", {.shape = ShapeKind::Box, .size = {1, 0.6f, 1}}, 0.3f},
      {"sphere", {.shape = ShapeKind::Sphere, .radius = 0.25f}, 0.25f},
      {"capsule", {.shape = ShapeKind::Capsule, .radius = 0.2f, .height = 1.2f}, 0.6f},
      {"mesh hull",
       {.shape = ShapeKind::Mesh,
        .vertices = {{-0.5f, -0.4f, -0.5f},
                     {0.5f, -0.4f, -0.5f},
                     {0.5f, -0.4f, 0.5f},
                     {-0.5f, -0.4f, 0.5f},
                     {0, 0.4f, 0}},
        .indices = {0, 1, 2, 0, 2, 3, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}},
       0.4f},
  };
  float x = -10;
  for (const RestCase& c : cases) {
    // Earlier bodies stay in the world, so each gets a place of its own: x is -7, -4, -1, then 2.
    BodyId body = world.CreateBody({.position = {x += 3, 2, 0}, .mass = 2});
    world.AddCollider(body, c.collider);
    Run(4);
    EXPECT_NEAR(world.Position(body).y, c.restHeight, 0.01f) << c.name;
    EXPECT_LT(glm::length(world.Velocity(body)), 0.01f) << c.name;
  }
}

TEST_F(BodyTest, BoxRestsOnStaticTriangleMesh) {
  // The sheet has no thickness and lies at y = 1, above the ground. A box that missed it would end
  // at 0.5 instead of 1.5.
  BodyId floor = world.CreateBody({.kind = BodyKind::Static, .position = {0, 1, 10}});
  world.AddCollider(floor, {.shape = ShapeKind::Mesh,
                            .vertices = {{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}},
                            .indices = {0, 1, 2, 0, 2, 3}});
  BodyId box = Box({0, 2, 10});
  Run(3);
  EXPECT_NEAR(world.Position(box).y, 1.5f, 0.01f);
}

TEST_F(BodyTest, AngularVelocityAboutMinusRightPitchesBackwards) {
  BodyId body = world.CreateBody({.position = {0, 5, 0}, .useGravity = false});
  // Without this the spin would slow down and the angle would fall short of 2 rad/s times 0.2 s.
  world.SetAngularDrag(body, 0);
  world.SetAngularVelocity(body, Axis::Right * -2.f);
  Run(0.2f);  // 0.4 rad
  const Vec3 forward = world.Rotation(body) * Axis::Forward;
  EXPECT_NEAR(forward.y, std::sin(0.4f), 1e-3f);  // forward turned towards up
  EXPECT_NEAR(forward.z, std::cos(0.4f), 1e-3f);
  EXPECT_LT(AngleBetween(world.Rotation(body), AngleAxis(-0.4f * RadToDeg, Axis::Right)), 0.1f);
  EXPECT_NEAR(world.AngularVelocity(body).x, -2.f, 1e-4f);
}

TEST_F(BodyTest, PositiveTorqueAboutUpTurnsForwardTowardsRight) {
  BodyId body = world.CreateBody({.position = {0, 5, 0}, .useGravity = false});
  // A torque acts for one step only. The body then coasts, and since its drag is left at the
  // default only the direction of the turn is checked.
  world.AddTorque(body, Axis::Up * 5.f);
  world.Step(Step);
  Run(0.2f);
  EXPECT_GT(world.AngularVelocity(body).y, 0);
  EXPECT_GT((world.Rotation(body) * Axis::Forward).x, 0.01f);
}

TEST_F(BodyTest, PositionsVelocitiesAndRotationsReadBackInEngineTerms) {
  const Quat q = EulerToQuat({20, 70, 5});
  BodyId body = world.CreateBody({.position = {1, 2, 3}, .rotation = q, .useGravity = false});
  EXPECT_NEAR(glm::length(world.Position(body) - Vec3{1, 2, 3}), 0, 1e-6f);
  EXPECT_LT(AngleBetween(world.Rotation(body), q), 0.01f);
  world.SetDrag(body, 0);
  world.SetVelocity(body, {0, 0, 2});
  // From z = 3 at 2 m/s for 0.5 s gives 4, with drag off so that nothing is lost.
  Run(0.5f);
  EXPECT_NEAR(world.Position(body).z, 4, 1e-4f);  // forward is +z
}

TEST_F(BodyTest, LockedAxisDoesNotMoveUnderForce) {
  BodyId body = world.CreateBody(
      {.position = {0, 3, 0}, .positionLocks = {.y = true}, .rotationLocks = {true, true, true}});
  world.AddCollider(body, {.size = Vec3{0.5f}});
  const Quat start = world.Rotation(body);
  for (int i = 0; i < 50; ++i) {
    world.AddForce(body, {30, 100, 0});
    world.AddTorque(body, {5, 5, 5});
    // The impulse acts 1 m to the side of the centre, so it would both lift and spin the body if
    // the locks let it through.
    world.AddImpulseAtPoint(body, {0, 1, 0}, world.Position(body) + Vec3{1, 0, 0});
    world.Step(Step);
  }
  // Compared exactly: neither gravity, the upward force nor the impulses may move a locked axis
  // even by a rounding error, while x stays free.
  EXPECT_EQ(world.Position(body).y, 3.f);
  EXPECT_GT(world.Position(body).x, 1.f);
  EXPECT_LT(AngleBetween(world.Rotation(body), start), 1e-3f);
  world.SetVelocity(body, {0, 5, 0});
  // A velocity set along a locked axis is dropped at once, without a step.
  EXPECT_EQ(world.Velocity(body).y, 0.f);
}

TEST_F(BodyTest, AngularSpeedIsClampedAtTheMaximum) {
  BodyId body = world.CreateBody({.position = {0, 5, 0}, .angularDrag = 0, .useGravity = false});
  world.SetAngularVelocity(body, {0, 0, 500});
  // The clamp applies as the value is set, before any step: 500 becomes 7.
  EXPECT_NEAR(glm::length(world.AngularVelocity(body)), 7.f, 1e-4f);  // the default maximum
  world.SetMaxAngularSpeed(body, 9.2f);
  for (int i = 0; i < 20; ++i) {
    // Keeps pushing the spin past the bound, so the clamp must hold after every step and not just
    // in the setter.
    world.AddTorque(body, {100, 0, 100});
    world.Step(Step);
    EXPECT_LE(glm::length(world.AngularVelocity(body)), 9.2f + 1e-4f);
  }
  EXPECT_NEAR(glm::length(world.AngularVelocity(body)), 9.2f, 1e-3f);
}

TEST_F(BodyTest, DragDecaysVelocityExponentially) {
  BodyId body = world.CreateBody({.position = {0, 5, 0}, .drag = 1.5f, .useGravity = false});
  world.SetVelocity(body, {10, 0, 0});
  Run(1);
  // 10 · e^-1.5 is about 2.231. The tolerance is tight enough to tell true exponential decay from
  // a factor of 1 - drag · h per step, which would end lower.
  EXPECT_NEAR(world.Velocity(body).x, 10 * std::exp(-1.5f), 1e-3f);
}

TEST_F(BodyTest, CustomInertiaSetsTheAngularResponseToTorque) {
  BodyId body = world.CreateBody({.position = {0, 5, 0},
                                  .mass = 4.5f,
                                  .angularDrag = 0,
                                  .useGravity = false,
                                  .overrideInertia = true,
                                  .inertia = Vec3{5.5f}});
  world.AddCollider(body, {.size = {0.3f, 0.2f, 0.2f}});  // its own inertia would be tiny
  EXPECT_NEAR(world.Inertia(body).x, 5.5f, 1e-4f);
  world.AddTorque(body, {11, 0, 0});  // N·m for one step: ω = τ h / I
  world.Step(Step);
  EXPECT_NEAR(world.AngularVelocity(body).x, 11 * Step / 5.5f, 1e-5f);
  // With the override off, the given vector is ignored and the inertia comes from the collider
  // again: for a solid box m(h² + d²)/12, here 4.5 · 0.08 / 12 = 0.03.
  world.SetInertia(body, false, {});
  EXPECT_NEAR(world.Inertia(body).x, 4.5f * (0.04f + 0.04f) / 12, 1e-4f);
}

TEST_F(BodyTest, DynamicBodyWithoutMassIsRefusedAndStatic) {
  BodyId body = world.CreateBody({.position = {0, 3, 0}, .mass = 0});
  world.AddCollider(body, {});
  // A massless body is kept as a static one rather than rejected, so its handle works and gravity
  // leaves it at 3. One warning is logged for it, and a later bad SetMass adds another.
  EXPECT_EQ(world.Kind(body), BodyKind::Static);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("mass"), std::string::npos);
  Run(1);
  EXPECT_EQ(world.Position(body).y, 3.f);
  world.SetMass(Box({5, 3, 0}), -1);
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(BodyTest, NonFiniteStateIsResetAndLoggedNeverRead) {
  BodyId body = Box({0, 3, 0});
  world.SetVelocity(body, {std::numeric_limits<float>::quiet_NaN(), 0, 0});
  // A NaN is caught when it is set and the velocity becomes zero. The impulses below are each
  // finite, so only their sum fails, and that is caught in the step.
  EXPECT_EQ(world.Velocity(body), Vec3{0});
  EXPECT_EQ(warnings.size(), 1u);
  const Vec3 before = world.Position(body);
  world.AddImpulse(body, {3e38f, 0, 0});
  world.AddImpulse(body, {3e38f, 0, 0});  // overflows to infinity inside the world
  world.Step(Step);
  // The step that meets the overflow leaves the body exactly where it was, without even gravity's
  // share.
  EXPECT_EQ(world.Position(body), before);
  EXPECT_EQ(world.Velocity(body), Vec3{0});
  EXPECT_EQ(warnings.size(), 2u);
  Run(2);
  EXPECT_NEAR(world.Position(body).y, 0.5f, 0.01f);  // still simulated normally
}

TEST_F(BodyTest, KinematicBodyReachesItsTargetAndCarriesWhatRestsOnIt) {
  BodyId platform = world.CreateBody({.kind = BodyKind::Kinematic, .position = {0, 1, 0}});
  world.AddCollider(platform, {.size = {3, 0.2f, 3}});
  // The platform's top is at 1.1, so the box rests at 1.6 and starts a centimetre above that.
  BodyId box = Box({0, 1.61f, 0});
  Run(1);
  for (int i = 1; i <= 50; ++i) {
    // The target is set before each step and must be reached by the end of it. Rising 0.02 m per
    // step gives the platform a real velocity, which the box takes over: 1 m/s, not just a new
    // height.
    world.MoveKinematic(platform, {0, 1 + i * 0.02f, 0}, Quat{1, 0, 0, 0});
    world.Step(Step);
    EXPECT_NEAR(world.Position(platform).y, 1 + i * 0.02f, 1e-5f);
  }
  EXPECT_NEAR(world.Position(box).y, 2.6f, 0.03f);
  EXPECT_NEAR(world.Velocity(box).y, 1.f, 0.1f);
}

TEST_F(BodyTest, RestingBodySleepsAndAForceWakesIt) {
  BodyId box = Box({0, 0.5f, 0});
  Run(4);
  EXPECT_TRUE(world.IsSleeping(box));
  world.AddForce(box, {0, 50, 0});
  // The force wakes the body at once, before the step, so it is not lost on a sleeping one.
  EXPECT_FALSE(world.IsSleeping(box));
  world.Step(Step);
  EXPECT_GT(world.Velocity(box).y, 0);
  world.SetCanSleep(box, false);
  Run(4);
  EXPECT_FALSE(world.IsSleeping(box));
}

TEST_F(BodyTest, DisabledBodyLeavesTheWorldAndComesBackWhereItWas) {
  BodyId box = Box({0, 3, 0});
  world.SetBodyEnabled(box, false);
  Run(1);
  EXPECT_EQ(world.Position(box).y, 3.f);
  RayHit hit;
  // The ray passes through the place where the box was and must reach the ground. The body keeps
  // its pose while disabled and can still be read.
  ASSERT_TRUE(world.RayCast({0, 10, 0}, -Axis::Up, 20, &hit));
  EXPECT_EQ(hit.body, ground);
  world.SetBodyEnabled(box, true);
  Run(3);
  EXPECT_NEAR(world.Position(box).y, 0.5f, 0.01f);
}

TEST_F(BodyTest, DestroyedHandlesAreInert) {
  BodyId box = Box({0, 0.5f, 0});
  world.DestroyBody(box);
  EXPECT_FALSE(world.IsAlive(box));
  // A call on a dead handle does nothing, and a read gives zero.
  world.AddForce(box, {1, 1, 1});
  EXPECT_EQ(world.Position(box), Vec3{0});
  Run(0.1f);
}

// A pile of boxes and a hinged chain, run twice from scratch.
std::vector<float> RunScene() {
  PhysicsWorld w;
  BodyId ground = w.CreateBody({.kind = BodyKind::Static});
  w.AddCollider(ground, {.size = {40, 1, 40}});
  std::vector<BodyId> bodies;
  for (int i = 0; i < 12; ++i) {
    // The uneven offsets and turns make the pile topple into many contacts, where a dependence on
    // order or leftover state would show.
    BodyId b = w.CreateBody({.position = {0.1f * (i % 3), 1.0f + 1.1f * i, 0.05f * i},
                             .rotation = AngleAxis(7.f * i, {0.3f, 1, 0.2f})});
    w.AddCollider(b, {.size = {0.8f, 0.8f, 0.8f}, .friction = 0.56f});
    bodies.push_back(b);
  }
  BodyId arm = w.CreateBody({.position = {3, 3, 0}, .mass = 2});
  w.AddCollider(arm, {.shape = ShapeKind::Capsule, .radius = 0.1f, .height = 1, .direction = 2});
  HingeId hinge = w.CreateHinge({.body = arm,
                                 .anchor = {0, 0, -0.5f},
                                 .axis = Axis::Right,
                                 .useSpring = true,
                                 .spring = {300, 0, -20}});
  bodies.push_back(arm);
  std::vector<float> out;
  for (int s = 0; s < 300; ++s) {
    // The target swings between -40 and 40 with the step number alone, so both runs get the same
    // input.
    w.SetHingeSpring(hinge, true, {300, 0, 40 * std::sin(s * 0.05f)});
    w.Step(Step);
  }
  for (BodyId b : bodies) {
    Vec3 p = w.Position(b);
    Quat q = w.Rotation(b);
    // Seven floats per body in creation order: 13 bodies give 91.
    out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return out;
}

TEST(PhysicsDeterminism, TwoIdenticalRunsAreBitIdentical) {
  const std::vector<float> a = RunScene();
  const std::vector<float> b = RunScene();
  ASSERT_EQ(a.size(), b.size());
  // Bytes are compared rather than values, so even 0 against -0 counts as a difference.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace engine::test
