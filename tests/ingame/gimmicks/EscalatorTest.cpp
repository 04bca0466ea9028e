// Stairs travelling an escalator's loop in a real physics world.
#include <glm/geometric.hpp>

#include "engine/physics/PhysicsSystem.h"
#include "tests/ingame/gimmicks/GimmickFixture.h"

namespace gimmick_test {
namespace {

// Builds escalators with hand-placed stairs over the fixture's Loop and checks where the stairs
// go, which corner they head for, and when they are drawn or solid. Fields are written before the
// first frame, which starts the components without moving a stair; from the second frame on a
// running stair travels StairStep, 0.009 m, per frame. Because a stair is authored for forward
// travel, the reversed cases write the corner one further along, and the start turns it back.
// Tests that loop over cases destroy their escalator and step a frame before building the next.
class EscalatorTest : public GimmickFixture {};

// The two points must differ, since a zero vector cannot be normalized. The distance is not capped
// at the end point, so callers keep it shorter than the leg.
Vec3 Towards(Vec3 from, Vec3 to, float distance) {
  return from + glm::normalize(to - from) * distance;
}

struct WrapCase {
  const char* name;
  bool reversed;
  Destination at;        // the corner the stair stands on
  Destination authored;  // its nextDestination as written (for travel forwards)
  Destination then;      // the corner it heads for after its first step
};

TEST_F(EscalatorTest, AStairOnItsLastCornerWrapsToTheFirstInEitherDirection) {
  const WrapCase cases[] = {
      {"forwards, 7 wraps to 0", false, Destination::ToSartPoint, Destination::ToSartPoint,
       Destination::ToSlopeStartPoint},
      {"reversed, 0 wraps to 7", true, Destination::ToSlopeStartPoint, Destination::ToSlopeEndPoint,
       Destination::ToSartPoint},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EscalatorPro* escalator = Escalator({{Corner(c.at), c.authored}});
    escalator->reversed = c.reversed;
    Stair* stair = StairOf(escalator, 0);
    Frame();  // start
    Frame();  // the first step: arrived, so on to the next corner
    // Reversed, the stair at (0, 0, 1) is written for 1, turned back to 0 at the start, found to
    // be there already and sent on to 7, which leaves it at (0, 0, 0.991).
    EXPECT_EQ(stair->nextDestination, c.then);
    ExpectNear(stair->LocalPoint(), Towards(Corner(c.at), Corner(c.then), StairStep));
    ExpectNear(stair->OwnerTransform().LocalPosition(), stair->LocalPoint());
    GameObject::Destroy(&escalator->Owner());
    Frame();
  }
}

TEST_F(EscalatorTest, AStairGoesRoundTheWholeLoopCornerByCornerInTheStepsItsLengthsNeed) {
  // Each leg takes ceil(length / step) steps: the last one ends on the corner, the next one
  // leaves it.
  int steps = 0;
  for (size_t i = 0; i < Loop.size(); ++i) {
    const float leg = glm::length(Loop[(i + 1) % Loop.size()] - Loop[i]);
    steps += static_cast<int>(std::ceil(leg / StairStep));
  }
  // The two sloped legs are 1.414 m and take 158 steps each, the four 1 m legs 112 and the two 0.4
  // m legs 45: 316 + 448 + 90 = 854.
  ASSERT_EQ(steps, 854);
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "forwards");
    // Reversed, a stair written as heading for 0 from 7 turns back to 7, where it stands.
    EscalatorPro* escalator =
        Escalator({{Corner(Destination::ToSartPoint),
                    reversed ? Destination::ToSlopeStartPoint : Destination::ToSartPoint}},
                  {2, 0.5f, -1});
    escalator->reversed = reversed;
    Stair* stair = StairOf(escalator, 0);
    Frame();
    std::vector<int> corners;
    for (int i = 0; i < steps; ++i) {
      // The target changes on the step that leaves a corner, so the list starts with the first
      // corner after 7, and its last entry, 7 again, is logged as the closing leg begins.
      const Destination before = stair->nextDestination;
      Frame();
      if (stair->nextDestination != before)
        corners.push_back(static_cast<int>(stair->nextDestination));
    }
    const std::vector<int> expected = reversed ? std::vector<int>{6, 5, 4, 3, 2, 1, 0, 7}
                                               : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(corners, expected);
    // After exactly that many steps the stair is back on its corner and has not yet turned to the
    // next; one step more or less would miss it by 0.009.
    ExpectNear(stair->LocalPoint(), Corner(Destination::ToSartPoint), 1e-5f);
    // Corner 7 is the local origin, so the world position is the escalator's own place.
    ExpectNear(stair->OwnerTransform().Position(), Vec3{2, 0.5f, -1}, 1e-4f);
    GameObject::Destroy(&escalator->Owner());
    Frame();
  }
}

TEST_F(EscalatorTest, SetReversedSendsEveryStairBackToTheCornerItCameFromAndRelinksThem) {
  const Vec3 between =
      Towards(Corner(Destination::ToSartPoint), Corner(Destination::ToSlopeStartPoint), 0.5f);
  EscalatorPro* escalator =
      Escalator({{between, Destination::ToSlopeStartPoint},
                 {Corner(Destination::ToSlopeEndPoint), Destination::ToEndPoint},
                 {Corner(Destination::ToEndPointDown), Destination::ToSlopeEndPointReturn}});
  Stair* a = StairOf(escalator, 0);
  Stair* b = StairOf(escalator, 1);
  Stair* c = StairOf(escalator, 2);
  // The start and two steps: a is now 0.518 m from corner 7.
  Frames(3);
  // Forwards, a stair links to the following child and the last one wraps to the first; reversed,
  // the link goes to the one before.
  EXPECT_EQ(a->connectedStair.Get(), b);
  EXPECT_EQ(c->connectedStair.Get(), a);

  escalator->SetReversed(true);
  EXPECT_EQ(a->nextDestination, Destination::ToSartPoint) << "0 steps back to 7";
  EXPECT_EQ(b->nextDestination, Destination::ToSlopeEndPoint);
  EXPECT_EQ(a->connectedStair.Get(), c);
  EXPECT_EQ(b->connectedStair.Get(), a);
  // Were this call to step the targets again, a would head for 6 and cut out corner 7.
  escalator->SetReversed(true);
  EXPECT_EQ(a->nextDestination, Destination::ToSartPoint) << "the same direction again is no turn";

  // It goes back the way it came, at once, and on round the loop backwards.
  const float before = glm::length(a->LocalPoint() - Corner(Destination::ToSartPoint));
  Frame();
  EXPECT_NEAR(glm::length(a->LocalPoint() - Corner(Destination::ToSartPoint)), before - StairStep,
              1e-5f);
  // 100 steps: 57 cover the 0.509 m left to corner 7 and 43 go 0.387 m down the 0.4 m leg to 6, so
  // a has turned once and not twice.
  Run(2);
  EXPECT_EQ(a->nextDestination, Destination::ToStartPointDown);

  escalator->SetReversed(false);
  EXPECT_EQ(a->nextDestination, Destination::ToSartPoint) << "turned again, back to 7";
  EXPECT_EQ(a->connectedStair.Get(), b);
}

struct ReturnPathCase {
  const char* name;
  bool reversed, disableMesh, disableCollider;
  Destination heading;  // after the start
  bool drawn, solid;
};

TEST_F(EscalatorTest, OnTheReturnPathAStairLosesOnlyThePartsItsEscalatorSaysTo) {
  const ReturnPathCase cases[] = {
      {"forwards to 4: hidden", false, true, true, Destination::ToSlopeEndPointReturn, false,
       false},
      {"forwards to 5: hidden", false, true, true, Destination::ToSlopeStartPointReturn, false,
       false},
      {"forwards to 4, mesh only", false, true, false, Destination::ToSlopeEndPointReturn, false,
       true},
      {"forwards to 5, collider only", false, false, true, Destination::ToSlopeStartPointReturn,
       true, false},
      {"forwards to 4, neither flag", false, false, false, Destination::ToSlopeEndPointReturn, true,
       true},
      {"forwards to 2: untouched", false, true, true, Destination::ToEndPoint, true, true},
      {"reversed to 4: hidden", true, true, true, Destination::ToSlopeEndPointReturn, false, false},
      {"reversed to 5: untouched", true, true, true, Destination::ToSlopeStartPointReturn, true,
       true},
  };
  for (const ReturnPathCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Half way along the leg that ends at `heading`, in the direction of travel.
    const Destination from = EscalatorPro::Advance(c.heading, !c.reversed);
    const Vec3 middle = (Corner(from) + Corner(c.heading)) * 0.5f;
    // For reversed travel to 4 the stair is written for 5, since the start takes it one corner
    // back.
    const Destination authored = c.reversed ? EscalatorPro::Advance(c.heading, false) : c.heading;
    EscalatorPro* escalator = Escalator({{middle, authored}}, {0, 5, 0});
    escalator->reversed = c.reversed;
    escalator->disableMesh = c.disableMesh;
    escalator->disableCollider = c.disableCollider;
    Stair* stair = StairOf(escalator, 0);
    // The start and one step; half a leg is at least 0.5 m here, so the heading cannot change yet.
    Frames(2);
    ASSERT_EQ(stair->nextDestination, c.heading);
    EXPECT_EQ(stair->Owner().GetComponent<engine::MeshRenderer>()->IsActiveAndEnabled(), c.drawn);
    // The ray begins 0.25 m above the stair's top and reaches 0.7 m below its centre, where
    // nothing else stands, so a hit means the physics world itself still holds the stair's
    // collider.
    const Vec3 above = stair->OwnerTransform().Position() + Vec3{0, 0.3f, 0};
    engine::PhysicsHit hit;
    EXPECT_EQ(physics.RayCast(above, {0, -1, 0}, 1, &hit), c.solid);
    GameObject::Destroy(&escalator->Owner());
    Frame();
  }
}

TEST_F(EscalatorTest, AStairComesBackDrawnAndSolidOnceItHasPassedTheHiddenLegs) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed: hidden towards 4, back towards 3" : "forwards: 5, then 6");
    const Destination hidden =
        reversed ? Destination::ToSlopeEndPointReturn : Destination::ToSlopeStartPointReturn;
    const Destination shown = EscalatorPro::Advance(hidden, reversed);
    // Five steps short of the corner: one is used up in the first two frames. Of the six frames
    // after that, four reach the corner, one turns away from it and one shows the stair.
    const Vec3 start =
        Towards(Corner(hidden), Corner(EscalatorPro::Advance(hidden, !reversed)), 5 * StairStep);
    EscalatorPro* escalator =
        Escalator({{start, reversed ? EscalatorPro::Advance(hidden, false) : hidden}});
    escalator->reversed = reversed;
    escalator->disableMesh = escalator->disableCollider = true;
    Stair* stair = StairOf(escalator, 0);
    auto* mesh = stair->Owner().GetComponent<engine::MeshRenderer>();
    auto* collider = stair->Owner().GetComponent<engine::BoxCollider>();
    Frames(2);
    EXPECT_FALSE(mesh->IsActiveAndEnabled());
    EXPECT_FALSE(collider->IsActiveAndEnabled());
    Frames(6);  // reaches the corner, turns, and shows itself at the next step
    EXPECT_EQ(stair->nextDestination, shown);
    EXPECT_TRUE(mesh->IsActiveAndEnabled());
    EXPECT_TRUE(collider->IsActiveAndEnabled());
    GameObject::Destroy(&escalator->Owner());
    Frame();
  }
}

TEST_F(EscalatorTest, AStoppedEscalatorKeepsItsStairsStillButStillHidesThem) {
  const Vec3 middle =
      (Corner(Destination::ToEndPointDown) + Corner(Destination::ToSlopeEndPointReturn)) * 0.5f;
  EscalatorPro* escalator = Escalator({{middle, Destination::ToSlopeEndPointReturn}});
  escalator->stopped = true;
  escalator->disableMesh = true;
  Stair* stair = StairOf(escalator, 0);
  // A running stair would go about 0.45 m in this second. Hiding follows the heading and does not
  // wait for the stair to move.
  Run(1);
  ExpectNear(stair->OwnerTransform().LocalPosition(), middle);
  EXPECT_FALSE(stair->Owner().GetComponent<engine::MeshRenderer>()->IsActiveAndEnabled());
  escalator->stopped = false;
  Frame();
  ExpectNear(stair->LocalPoint(),
             Towards(middle, Corner(Destination::ToSlopeEndPointReturn), StairStep));
}

TEST_F(EscalatorTest, WhatStandsOnAStairRidesAlongWithIt) {
  // A wide stair on the flat top, 1 m above an escalator placed at the origin.
  const Vec3 start = Corner(Destination::ToSlopeEndPoint);
  EscalatorPro* escalator = Escalator({{start, Destination::ToEndPoint}}, Vec3(0), {1.2f, 0.1f, 1});
  engine::Rigidbody* crate = Crate({0, 1.3f, 2});
  // The crate's underside starts at 1.1 m, 5 cm above the stair's top, so it has to drop before
  // the measuring begins.
  Run(0.5f);  // settled on the stair
  const float z0 = crate->OwnerTransform().Position().z;
  const float stairZ0 = StairOf(escalator, 0)->OwnerTransform().Position().z;
  // 24 steps before and 50 now make 0.666 m, still on the flat 1 m leg, so the stair moves along z
  // alone.
  Run(1);
  const float carried = crate->OwnerTransform().Position().z - z0;
  const float travelled = StairOf(escalator, 0)->OwnerTransform().Position().z - stairZ0;
  EXPECT_NEAR(travelled, 50 * StairStep, 1e-4f);
  EXPECT_NEAR(carried, travelled, 0.02f);
  // Resting on the stair, whose top is at 1.05 m, the crate has its centre at 1.25 m.
  EXPECT_GT(crate->OwnerTransform().Position().y, 1.2f) << "still on the stair";
}

}  // namespace
}  // namespace gimmick_test
