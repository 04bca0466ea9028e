#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine::test {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(WorldConvention, PositiveTurnsAreClockwiseLookingAlongTheAxis) {
  // A positive turn about up is clockwise seen from above: forward goes to the right.
  ExpectNear(AngleAxis(90, Axis::Up) * Axis::Forward, Axis::Right);
  // A positive pitch about right tips forward down.
  ExpectNear(AngleAxis(90, Axis::Right) * Axis::Forward, -Axis::Up);
  // Turning about right by a negative angle (a backflip) brings forward up.
  ExpectNear(AngleAxis(-90, Axis::Right) * Axis::Forward, Axis::Up);
  ExpectNear(AngleAxis(90, Axis::Forward) * Axis::Up, -Axis::Right);
}

TEST(WorldConvention, EulerAnglesApplyZThenXThenYAndReadBackIn0To360) {
  struct Case {
    Vec3 in, expected;
  } cases[] = {
      {{30, 0, 0}, {30, 0, 0}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{20, 45, 0}, {20, 45, 0}},
      {{20, 45, 10}, {20, 45, 10}},
      {{0, 0, 370}, {0, 0, 10}},
      {{-62.5f, 120, 0}, {297.5f, 120, 0}},
  };
  for (auto& c : cases) ExpectNear(QuatToEuler(EulerToQuat(c.in)), c.expected, 1e-3f);
  // The x reading is the pitch about the object's own right axis, with some yaw.
  Quat q = AngleAxis(45, Axis::Up) * AngleAxis(20, Axis::Right);
  ExpectNear(QuatToEuler(q), {20, 45, 0}, 1e-3f);
  ExpectNear(EulerToQuat({20, 45, 10}) * Axis::Forward,
             AngleAxis(45, Axis::Up) * (AngleAxis(20, Axis::Right) * Axis::Forward));
}

TEST(TransformTest, ChildrenFollowTheirParentAndReparentingKeepsOrNotTheWorldPlacement) {
  Runtime rt;
  Transform& parent = GameObject::Create("p")->GetTransform();
  Transform& child = GameObject::Create("c", &parent)->GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(AngleAxis(90, Axis::Up));
  child.SetLocalPosition({0, 0, 2});  // 2 m in front of the parent, which faces right
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Forward(), Axis::Right);

  Transform& other = GameObject::Create("o")->GetTransform();
  other.SetPosition({0, 5, 0});
  child.SetParent(&other, true);
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.LocalPosition(), {12, -5, 0});
  child.SetParent(&parent, false);
  ExpectNear(child.LocalPosition(), {12, -5, 0});
  ExpectNear(child.Position(), {10, -5, -12});
}

TEST(TransformTest, SiblingOrderPutsTheLastSiblingLast) {
  Runtime rt;
  Transform& root = GameObject::Create("root")->GetTransform();
  Transform& a = GameObject::Create("a", &root)->GetTransform();
  GameObject::Create("b", &root);
  EXPECT_EQ(a.SiblingIndex(), 0);
  a.SetAsLastSibling();
  EXPECT_EQ(root.Child(1), &a);
  EXPECT_EQ(root.FindChild("b")->SiblingIndex(), 0);
}

}  // namespace
}  // namespace engine::test
