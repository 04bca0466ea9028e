/*
 * Checks the camera's maths without a renderer: turning a direction into a rotation, projecting
 * world points to pixels, and going back from the screen to the world. The results fix the
 * conventions: left-handed axes, pixel y growing downwards, and depth that rises with distance.
 */
#include <gtest/gtest.h>

#include "engine/render/CameraView.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(CameraView, LookRotationFacesTheDirectionWithRightLevelAndUpAbove) {
  // The last direction is straight down, parallel to world up, where a cross product of the two
  // vanishes; right must still come out level.
  for (Vec3 dir : {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{1, -1, 2}, Vec3{0, -1, 0}}) {
    Quat q = CameraView::LookRotation(dir);
    ExpectNear(q * Axis::Forward, glm::normalize(dir));
    Vec3 right = q * Axis::Right;
    EXPECT_NEAR(right.y, 0, 1e-4f);
    EXPECT_GE((q * Axis::Up).y, -1e-4f);
  }
  // Left-handed: looking along +z, right is +x; looking along +x, right is -z.
  ExpectNear(CameraView::LookRotation({0, 0, 1}) * Axis::Right, {1, 0, 0});
  ExpectNear(CameraView::LookRotation({1, 0, 0}) * Axis::Right, {0, 0, -1});
}

TEST(CameraView, WorldToPixelPutsRightOnTheRightUpOnTopAndOnlyFrontPointsInDepth) {
  CameraView camera;
  camera.position = {0, 0, 0};
  Vec3 centre = camera.WorldToPixel({0, 0, 10}, 100, 200);
  EXPECT_NEAR(centre.x, 50, 1e-3f);
  EXPECT_NEAR(centre.y, 100, 1e-3f);
  EXPECT_GT(centre.z, 0);
  EXPECT_LT(centre.z, 1);
  EXPECT_GT(camera.WorldToPixel({1, 0, 10}, 100, 200).x, 50);
  EXPECT_LT(camera.WorldToPixel({0, 1, 10}, 100, 200).y, 100);
  EXPECT_LT(camera.WorldToPixel({0, 0, 5}, 100, 200).z, camera.WorldToPixel({0, 0, 50}, 100, 200).z)
      << "farther along +z must be deeper";
  // This point lies on the view axis just as the centre one does, so its depth is what tells it
  // apart.
  Vec3 behind = camera.WorldToPixel({0, 0, -10}, 100, 200);
  EXPECT_FALSE(behind.z >= 0 && behind.z <= 1);
}

TEST(CameraView, AnOrthographicViewShowsOrthoSizeAboveAndBelowTheCentre) {
  CameraView camera;
  camera.position = {0, 0, -5};
  camera.projection = Projection::Orthographic;
  camera.orthoSize = 3;
  // Size 3 spans 6 units over 200 pixels, and the half width is 3 x 100 / 200 = 1.5, the right
  // edge. The point at z = 40 shows that distance does not change the scale.
  EXPECT_NEAR(camera.WorldToPixel({0, 3, 0}, 100, 200).y, 0, 1e-3f);
  EXPECT_NEAR(camera.WorldToPixel({0, -3, 40}, 100, 200).y, 200, 1e-3f);
  EXPECT_NEAR(camera.WorldToPixel({1.5f, 0, 0}, 100, 200).x, 100, 1e-3f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(CameraViewScreenToWorld, AScreenPointGoesBackToTheWorldPointItCameFrom) {
  for (Projection p : {Projection::Perspective, Projection::Orthographic}) {
    CameraView view;
    view.projection = p;
    view.position = {1, 2, -8};
    view.rotation = CameraView::LookRotation({0.2f, -0.1f, 1});
    const Vec3 world{2.5f, 1.f, 3.f};
    Vec3 pixel = view.WorldToPixel(world, 540, 960);
    // ScreenToWorld wants the depth along the view direction, not the straight-line distance, and
    // a y counted from the bottom, hence 960 - y.
    float distance = glm::dot(world - view.position, view.Forward());
    Vec3 back = view.ScreenToWorld({pixel.x, 960 - pixel.y, distance}, 540, 960);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
  }
}

}  // namespace
}  // namespace engine
