/*
 * Checks the tweens that move, scale and rotate a Transform, reading it back part way and at the
 * end. Each test starts tweens on a child object, runs frames of 0.125 s and compares positions,
 * scales or angles within a small tolerance. Where the difference between world and local space
 * matters, the parent is moved or turned first.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

// Compares each component on its own and does not stop at the first failure, so one run reports
// all the axes that are off.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTweensTest : public TweenFixture {
 protected:
  // The base class, with its Runtime, is constructed before these members, so the objects are
  // created while the Runtime exists.
  GameObject* parent = GameObject::Create("Parent");
  GameObject* object = GameObject::Create("Object", &parent->GetTransform());
  Transform* t = &object->GetTransform();
};

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpace) {
  parent->GetTransform().SetPosition({10, 0, 0});
  t->SetLocalPosition({0, 0, 0});
  // The child starts at world x 10, so half way to 14 is 12, which is 2 in the parent's space.
  TransformTweens::MoveTo(t, {14, 4, 0}, 1).SetEasing(Easing::Linear);
  Frames(4);
  ExpectNear(t->Position(), {12, 2, 0});
  ExpectNear(t->LocalPosition(), {2, 2, 0});
  Frames(4);
  // Starts from where the world move ended, local {4, 4, 0}, so half way is {2, 2, 4}.
  TransformTweens::MoveLocalTo(t, {0, 0, 8}, 1).SetEasing(Easing::Linear);
  Frames(4);
  ExpectNear(t->LocalPosition(), {2, 2, 4});
}

TEST_F(TransformTweensTest, SingleAxisMoveLeavesTheOtherCoordinatesFree) {
  t->SetLocalPosition({1, 0, 3});
  TransformTweens::MoveLocalAxisTo(t, TweenAxis::Y, -1100, 0.5f).SetEasing(Easing::OutQuint);
  // Both tweens run on one transform at once, so neither may write back the other's axis. After
  // 0.25 s x has gone a quarter of the way from 1 to 5, while y is half way through its shorter
  // time. No tween touches z, so it is compared exactly.
  TransformTweens::MoveAxisTo(t, TweenAxis::X, 5, 1).SetEasing(Easing::Linear);
  Frames(2);
  Vec3 p = t->LocalPosition();
  EXPECT_NEAR(p.x, 2, 1e-4);
  EXPECT_NEAR(p.y, -1100 * EasingValue(Easing::OutQuint, 0.5f), 1e-2);
  EXPECT_EQ(p.z, 3);
  Frames(6);
  ExpectNear(t->LocalPosition(), {5, -1100, 3});
}

TEST_F(TransformTweensTest, ScalesToAVectorOrUniformly) {
  t->SetLocalScale({2, 2, 2});
  TransformTweens::ScaleTo(t, 0, 0.5f).SetEasing(Easing::Linear);
  Frames(2);
  ExpectNear(t->LocalScale(), {1, 1, 1});
  Frames(2);
  // The first tween has ended at zero scale by now, so this one grows from {0, 0, 0}.
  TransformTweens::ScaleTo(t, Vec3{1, 2, 3}, 0.5f).SetEasing(Easing::Linear);
  Frames(4);
  ExpectNear(t->LocalScale(), {1, 2, 3});
}

TEST_F(TransformTweensTest, ShortestRotationTakesTheShorterWayRound) {
  // A turn to 270 is the same as one to -90, so the half way point is -45, read back as 315.
  TransformTweens::RotateLocalTo(t, {0, 270, 0}, 1).SetEasing(Easing::Linear);
  Frames(4);
  EXPECT_NEAR(t->LocalEulerAngles().y, 315, 1e-2);  // -45: not 135
  Frames(4);
  EXPECT_LT(AngleBetween(t->LocalRotation(), EulerToQuat({0, 270, 0})), 1e-2f);
}

TEST_F(TransformTweensTest, EulerRotationTurnsBeyondAFullCircle) {
  t->SetLocalEulerAngles({0, 0, 12});
  float maxZ = 0;
  Tween spin = TransformTweens::RotateLocalTo(t, {0, 0, 380}, 0.5f, RotateMode::EulerAngles)
                   .SetEasing(Easing::Linear);
  // The end angle 380 reads as 20, which a short turn from 12 would also reach. The frames read
  // 104, 196, 288 and 20, so a peak above 280 proves that the whole circle was turned.
  spin.OnUpdated([&] { maxZ = std::max(maxZ, t->LocalEulerAngles().z); });
  Frames(2);  // 12 + 368 / 2
  EXPECT_NEAR(t->LocalEulerAngles().z, 196, 1e-2);
  Frames(2);
  EXPECT_NEAR(t->LocalEulerAngles().z, 20, 1e-2);
  EXPECT_GT(maxZ, 280);
}

TEST_F(TransformTweensTest, RotateByAddsTurnsAboutAWorldAxis) {
  // With the parent turned, the world and local forward axes differ, so turning about the wrong
  // one would show.
  parent->GetTransform().SetEulerAngles({0, 90, 0});
  t->SetLocalEulerAngles({0, 0, 0});
  Quat start = t->Rotation();
  int updates = 0;
  TransformTweens::RotateBy(t, Axis::Forward, -720 - 45, 1)
      .SetEasing(Easing::Linear)
      .OnUpdated([&] { ++updates; });
  Frames(2);  // a quarter: -191.25 degrees
  EXPECT_LT(AngleBetween(t->Rotation(), AngleAxis(-191.25f, Axis::Forward) * start), 1e-2f);
  Frames(6);
  // -765 degrees is two full turns and -45, so only the -45 remains in the final rotation.
  EXPECT_LT(AngleBetween(t->Rotation(), AngleAxis(-45, Axis::Forward) * start), 1e-2f);
  EXPECT_EQ(updates, 8);
}

TEST_F(TransformTweensTest, BackAndForthRotationForeverSwingsBetweenTheEnds) {
  Tween swing = TransformTweens::RotateLocalTo(t, {0, 0, 20}, 0.5f)
                    .SetEasing(Easing::Linear)
                    .SetLoops(Tween::Forever, LoopMode::BackAndForth)
                    .SetUnscaled();
  Time::SetTimeScale(0);
  // Each pass takes four frames: up to 20, back to 0, then two frames reach 10 on the third pass.
  // Scaled time stands still throughout.
  Frames(4);
  EXPECT_NEAR(t->LocalEulerAngles().z, 20, 1e-2);
  Frames(4);
  EXPECT_NEAR(t->LocalEulerAngles().z, 0, 1e-2);
  Frames(2);
  EXPECT_NEAR(t->LocalEulerAngles().z, 10, 1e-2);
  EXPECT_TRUE(swing.IsActive());
}

TEST_F(TransformTweensTest, TransformTweenDiesWithItsObject) {
  t->SetLocalPosition({0, 0, 0});
  Tween move = TransformTweens::MoveLocalTo(t, {8, 0, 0}, 1).SetEasing(Easing::Linear);
  Frames(1);
  GameObject::Destroy(object);
  Frames(1);  // the object is freed at the end of this frame; the tween must not touch it
  EXPECT_FALSE(move.IsActive());
  Frames(4);
}

}  // namespace
}  // namespace engine
