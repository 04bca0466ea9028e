/*
 * Checks which contacts PhysicsWorld reports as begun, along with the queries that depend on the
 * same shapes: ray casts, bounds, touching and character moves. Record steps the world and gathers
 * the new contacts after every step into one growing list, and Count then picks a pair out of it.
 * A test often records, changes something such as a pose or an enabled flag, and records again, so
 * its counts cover all of its runs together.
 */
#include <algorithm>
#include <utility>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

class ContactTest : public PhysicsFixture {
 protected:
  // Runs and records every begun pair.
  void Record(float seconds) {
    // The count is cut to whole steps. The events have to be read after each step, since they
    // belong to that step.
    for (int i = 0, n = static_cast<int>(seconds / Step); i < n; ++i) {
      world.Step(Step);
      for (const ContactEvent& e : world.ContactsBegun()) events.push_back(e);
    }
  }
  int Count(ColliderId x, ColliderId y) const {
    // Either collider may come first in an event, so both orders count as the same pair.
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const ContactEvent& e) {
      return (e.a == x && e.b == y) || (e.a == y && e.b == x);
    }));
  }
  std::vector<ContactEvent> events;
};

TEST_F(ContactTest, ContactBeginsOncePerNewlyTouchingPair) {
  BodyId a = world.CreateBody({.position = {0, 0.6f, 0}});
  ColliderId ca = world.AddCollider(a, {});
  BodyId b = world.CreateBody({.position = {0, 1.8f, 0}});
  ColliderId cb = world.AddCollider(b, {});
  Record(3);
  EXPECT_EQ(Count(ca, groundCollider), 1);
  EXPECT_EQ(Count(cb, ca), 1);
  EXPECT_EQ(Count(cb, groundCollider), 0);
  // The lower box starts 0.1 above the ground and the upper one 0.2 above the lower. Each lands
  // once, and three seconds of resting add nothing.
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(ContactTest, EventCarriesPointNormalAndRelativeVelocity) {
  BodyId a = world.CreateBody({.position = {2, 1.5f, 3}});
  ColliderId ca = world.AddCollider(a, {});
  Record(1);
  ASSERT_EQ(events.size(), 1u);
  ContactEvent e = events[0];
  // Swapping the two sides turns both vectors round as well; a swap without the signs would make
  // the box seem to rise.
  if (e.a != ca) {  // make a the falling box
    std::swap(e.a, e.b);
    e.normal = -e.normal;
    e.relativeVelocity = -e.relativeVelocity;
  }
  EXPECT_NEAR(e.point.y, 0, 0.05f);
  EXPECT_NEAR(e.point.z, 3, 0.55f);
  EXPECT_NEAR(e.normal.y, 1, 1e-3f);      // from the ground towards the box
  // A fall of 1 m gives √(2 · 9.81), about 4.4. The velocity must be the one before the impact,
  // because afterwards it is near zero.
  EXPECT_LT(e.relativeVelocity.y, -3.f);  // the box was falling at about 4.4 m/s
  EXPECT_FALSE(e.trigger);
}

TEST_F(ContactTest, SeparatedPairBeginsAgainOnItsNextTouch) {
  BodyId a = world.CreateBody({.position = {0, 0.6f, 0}});
  ColliderId ca = world.AddCollider(a, {});
  Record(1);
  // Lifting the box 1 m clear ends the touch, so landing again is a new one.
  world.SetPose(a, {0, 1.5f, 0}, Quat{1, 0, 0, 0});
  Record(1.5f);
  EXPECT_EQ(Count(ca, groundCollider), 2);
}

TEST_F(ContactTest, TriggerReportsOverlapAndDoesNotPush) {
  BodyId zone = world.CreateBody({.kind = BodyKind::Static, .position = {0, 2, 0}});
  // The zone spans 1 to 3, so the box has to cross all of it on its way down.
  ColliderId cz = world.AddCollider(zone, {.size = Vec3{2}, .isTrigger = true});
  BodyId box = world.CreateBody({.position = {0, 5, 0}});
  ColliderId cb = world.AddCollider(box, {.size = Vec3{0.5f}});
  Record(2);
  EXPECT_EQ(Count(cz, cb), 1);
  EXPECT_NEAR(world.Position(box).y, 0.25f, 0.01f);  // fell through the trigger
  auto it =
      std::find_if(events.begin(), events.end(), [&](auto& e) { return e.a == cz || e.b == cz; });
  EXPECT_TRUE(it->trigger);
}

TEST_F(ContactTest, TriggerOnAMovingBodyFollowsItAndIgnoresItsBody) {
  BodyId box = world.CreateBody({.position = {0, 3, 0}});
  world.AddCollider(box, {.size = Vec3{0.5f}});
  // The sensor reaches from 0.75 to 0.25 below the centre, where its top meets the bottom of the
  // solid box. The two share a face but also a body, so they report nothing about each other.
  ColliderId sensor =
      world.AddCollider(box, {.size = Vec3{0.5f}, .center = {0, -0.5f, 0}, .isTrigger = true});
  Record(2);
  EXPECT_EQ(Count(sensor, groundCollider), 1);
  // One event is the sensor's with the ground, the other the solid box's.
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(ContactTest, DisabledColliderStopsTouchingAndBeginsAgainWhenEnabled) {
  BodyId a = world.CreateBody({.position = {0, 0.5f, 0}});
  ColliderId ca = world.AddCollider(a, {});
  Record(0.5f);
  world.SetColliderEnabled(ca, false);
  Record(0.3f);
  EXPECT_LT(world.Position(a).y, 0.3f);  // falls into the ground
  // The box is lifted clear before its collider returns, so it lands on the ground instead of
  // starting inside it.
  world.SetPose(a, {0, 0.6f, 0}, Quat{1, 0, 0, 0});
  world.SetColliderEnabled(ca, true);
  Record(0.5f);
  EXPECT_EQ(Count(ca, groundCollider), 2);
}

TEST_F(ContactTest, CompoundChildrenReportTheirOwnCollider) {
  BodyId dumbbell = world.CreateBody({.position = {0, 3, 0}});
  // Both spheres belong to one body, so the world must trace each hit back to the child that was
  // touched. Only the right one is above the step, which spans x from 0.5 to 1.5.
  ColliderId left = world.AddCollider(
      dumbbell, {.shape = ShapeKind::Sphere, .radius = 0.3f, .center = {-1, 0, 0}});
  ColliderId right = world.AddCollider(
      dumbbell, {.shape = ShapeKind::Sphere, .radius = 0.3f, .center = {1, 0, 0}});
  BodyId step = world.CreateBody({.kind = BodyKind::Static, .position = {1, 0.5f, 0}});
  ColliderId stepCollider = world.AddCollider(step, {});
  // The right sphere falls 1.7 m, which takes about 0.6 s. The run stops soon after, before the
  // left one can swing down far.
  Record(0.8f);
  EXPECT_EQ(Count(right, stepCollider), 1);
  EXPECT_EQ(Count(left, stepCollider), 0);
  RayHit hit;
  ASSERT_TRUE(world.RayCast(world.Position(dumbbell) + Vec3{-1, 2, 0}, -Axis::Up, 5, &hit));
  EXPECT_EQ(hit.collider, left);
}

TEST_F(ContactTest, DestroyingABodyMidContactIsSafe) {
  BodyId a = world.CreateBody({.position = {0, 0.5f, 0}});
  world.AddCollider(a, {});
  BodyId b = world.CreateBody({.position = {0, 1.5f, 0}});
  ColliderId cb = world.AddCollider(b, {});
  Record(0.5f);
  world.DestroyBody(a);
  Record(1);
  // The box on top falls 1 m in under half a second and touches the ground for the first time.
  EXPECT_EQ(Count(cb, groundCollider), 1);
  EXPECT_NEAR(world.Position(b).y, 0.5f, 0.01f);
}

TEST_F(ContactTest, RayCastsMeasureDistanceAndSkipTriggersUnlessAsked) {
  BodyId wall = world.CreateBody({.kind = BodyKind::Static, .position = {0, 1, 5}});
  ColliderId cw = world.AddCollider(wall, {.size = {4, 2, 1}});
  BodyId zone = world.CreateBody({.kind = BodyKind::Static, .position = {0, 1, 2}});
  ColliderId cz = world.AddCollider(zone, {.isTrigger = true});
  RayHit hit;
  // The trigger stands in front of the wall, with its near face at 1.5 against 4.5, and is passed
  // over by default.
  ASSERT_TRUE(world.RayCast({0, 1, 0}, Axis::Forward, 20, &hit));
  EXPECT_EQ(hit.collider, cw);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
  // The last argument lets triggers in, and the hits come nearest first.
  const std::vector<RayHit> all = world.RayCastAll({0, 1, 0}, Axis::Forward, 20, true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, cz);
  EXPECT_NEAR(all[0].distance, 1.5f, 1e-4f);
  // A ray of 4 m ends half a metre short of the wall.
  EXPECT_FALSE(world.RayCast({0, 1, 0}, Axis::Forward, 4, &hit));
  ASSERT_TRUE(world.RayCast({0, 3, 0}, -Axis::Up, 10, &hit));
  EXPECT_NEAR(hit.distance, 3, 1e-4f);
  // A zero direction is a miss, not an error.
  EXPECT_FALSE(world.RayCast({0, 1, 0}, Vec3{0}, 10, &hit));
}

TEST_F(ContactTest, BodiesOfOneGroupPassThroughEachOtherAndStillTouchTheRest) {
  // Two boxes of one group dropped into each other, a third of no group on top of them.
  BodyId a = world.CreateBody({.position = {0, 0.6f, 0}, .collisionGroup = 7});
  ColliderId ca = world.AddCollider(a, {});
  BodyId b = world.CreateBody({.position = {0, 1.2f, 0}, .collisionGroup = 7});
  ColliderId cb = world.AddCollider(b, {});
  BodyId c = world.CreateBody({.position = {0, 3, 0}});
  world.AddCollider(c, {});
  BodyId falling = world.CreateBody({.position = {5, 20, 0}});
  world.AddCollider(falling, {});
  // The first two boxes already overlap at the start, 0.7 to 1.1, and would be pushed apart if
  // they were not in the same group. Both end in the same place at 0.5, with the third resting on
  // the pair.
  Record(2);
  EXPECT_EQ(Count(ca, cb), 0);
  EXPECT_NEAR(world.Position(a).y, 0.5f, 0.01f);
  EXPECT_NEAR(world.Position(b).y, 0.5f, 0.01f) << "fell through its group mate to the ground";
  EXPECT_NEAR(world.Position(c).y, 1.5f, 0.02f) << "rests on both";
  for (BodyId touching : {a, b, c, ground}) EXPECT_TRUE(world.IsTouching(touching));
  EXPECT_FALSE(world.IsTouching(falling));
}

TEST_F(ContactTest, ColliderBoundsFollowTheBodyInEngineTerms) {
  // A 1 x 0.2 x 0.4 box pitched 90 degrees about right: its 0.4 m depth now stands upright
  // and its 0.2 m height lies along z; placed 1 m ahead of its body's centre.
  BodyId body = world.CreateBody(
      {.position = {1, 2, 3}, .rotation = AngleAxis(90, Axis::Right), .useGravity = false});
  ColliderId box = world.AddCollider(body, {.size = {1, 0.2f, 0.4f}, .center = {0, 0, 1}});
  const Aabb bounds = world.ColliderBounds(box);
  // The pitch turns forward into down, so the offset puts the box below its body, at (1, 1, 3).
  // The bounds are then 0.8 to 1.2 in y and 2.9 to 3.1 in z, and they are right without a step.
  const Vec3 centre = world.Position(body) + world.Rotation(body) * Vec3{0, 0, 1};
  const Vec3 half{0.5f, 0.2f, 0.1f};
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(bounds.min[axis], centre[axis] - half[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(bounds.max[axis], centre[axis] + half[axis], 1e-4f) << "axis " << axis;
  }
}

TEST_F(ContactTest, CharacterStandsOnTheGroundAndSlidesAlongWalls) {
  BodyId wall = world.CreateBody({.kind = BodyKind::Static, .position = {3, 1, 0}});
  world.AddCollider(wall, {.size = {1, 2, 10}});
  CharacterId c = world.CreateCharacter({.position = {0, 3, 0}, .radius = 0.4f, .height = 1.8f});
  // The moves ask for 10 m down where only 2.1 are free, so the character is stopped at half its
  // height, 0.9.
  for (int i = 0; i < 100; ++i) world.MoveCharacter(c, {0, -0.1f, 0});
  EXPECT_TRUE(world.IsGrounded(c));
  EXPECT_NEAR(world.CharacterPosition(c).y, 0.9f, 0.02f);
  CharacterFlags flags;
  // The slight downward part keeps it on the ground. The wall takes away only the x part of each
  // move, so z still gains close to 4 m. The flags kept are those of the last move, made against
  // the wall.
  for (int i = 0; i < 40; ++i) flags = world.MoveCharacter(c, {0.1f, -0.01f, 0.1f});
  const Vec3 p = world.CharacterPosition(c);
  // The wall's face is at 2.5, and the character's centre stays one radius away from it.
  EXPECT_NEAR(p.x, 2.5f - 0.4f, 0.03f);  // against the wall's face
  EXPECT_GT(p.z, 3.5f);                  // kept sliding forward
  EXPECT_TRUE(flags.sides);
  EXPECT_NEAR(p.y, 0.9f, 0.02f);
}

}  // namespace
}  // namespace engine::test
