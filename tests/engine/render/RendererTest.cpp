/*
 * Draws small scenes into an offscreen target and checks single pixels of the picture read back. A
 * test sets camera, look, light or fog on the fixture's renderer_, queues shapes through Add or
 * Submit, and only then calls Draw, since the picture reflects the state at that moment. Expected
 * colours come from UpFacing for lit upward surfaces and from DistanceToGradient for sky. The
 * pixel to read comes from PixelAt, which projects a world point through the same camera, or from
 * a projection worked out in the test, which does not depend on that helper.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/OffscreenRender.h"

namespace engine::test {
namespace {

const Color Ground = Color::Hex(0xc8d4a0);
const Color Red = Color::Hex(0xff4d4f);
const Color Green = Color::Hex(0x37d67a);

// How far a pixel is from the nearest colour on the straight line between two colours.
int DistanceToGradient(Rgba8 p, Color a, Color b) {
  // The line is sampled at 101 points, both ends included, so the result is 0 for either end
  // colour. Starting at 255 caps the answer there.
  int best = 255;
  for (int i = 0; i <= 100; ++i) best = std::min(best, ColourDistance(p, Lerp(a, b, i / 100.f)));
  return best;
}

// The colour of an upward-facing surface in full light and in shadow, from the light model:
// base × (sky ambient + sun × wrapped Lambert), the sun term dropping out in shadow.
Color UpFacing(Color base, const LightSettings& light, bool shadowed) {
  Vec3 toLight = -glm::normalize(light.direction);
  // The normal is (0, 1, 0), so its dot product with toLight is just toLight.y. A sun straight
  // overhead gives 0.85 + 0.15 = 1, one on the horizon still gives 0.15, and the term reaches 0
  // only when toLight.y falls to about -0.18.
  float direct = shadowed ? 0 : std::clamp(toLight.y * 0.85f + 0.15f, 0.f, 1.f);
  auto channel = [&](float b, float ambient, float sun) {
    // The cap at 1 matches an 8-bit target, which cannot store a brighter channel.
    return std::min(b * (ambient * light.ambientIntensity + sun * light.intensity * direct), 1.f);
  };
  return {channel(base.r, light.ambientSky.r, light.color.r),
          channel(base.g, light.ambientSky.g, light.color.g),
          channel(base.b, light.ambientSky.b, light.color.b)};
}

TEST_F(OffscreenRender, DayFrameShowsSkyLitGroundAndTheBoxShadow) {
  CameraView camera = Looking({0, 4, -10}, {0, 0, 2});
  renderer_->SetCamera(camera);
  renderer_->SetLook(SkyLook::Day);
  Add(ShapeDesc::Plane(60, 60), Ground, {0, 0, 0});
  Add(ShapeDesc::Box({2, 2, 2}), Red, {0, 1, 0});
  Image frame = Draw();

  const SkySettings day = SkySettings::For(SkyLook::Day);
  Rgba8 skyHigh = frame.At(Size.width / 2, 2);
  // This point is 0.4 m below the camera's height and 210 m away, so it sits just under eye level.
  // The ground ends at z = 30, 4 m down over 40 m, which is far lower in the picture, so the pixel
  // shows sky near the horizon.
  Rgba8 skyLow = PixelAt(frame, camera, {0, 3.6f, 200});
  EXPECT_LE(DistanceToGradient(skyHigh, day.horizon, day.top), 6);
  EXPECT_LT(ColourDistance(skyHigh, day.top), ColourDistance(skyLow, day.top))
      << "the gradient must darken toward the top";

  const LightSettings& light = renderer_->Light();
  EXPECT_LE(ColourDistance(PixelAt(frame, camera, {-1.5f, 0, -3}), UpFacing(Ground, light, false)),
            6);
  EXPECT_LE(ColourDistance(PixelAt(frame, camera, {0, 2, 0}), UpFacing(Red, light, false)), 6)
      << "the box's top must face the camera and the sun";
  // (1.3, 0, 0.2) lies in the box's shadow for the default sun direction.
  Rgba8 shadow = PixelAt(frame, camera, {1.3f, 0, 0.2f});
  // The line from the camera to this point passes x = 1 at about z = -2.2, before the box begins
  // at z = -1, so the box shades the spot without hiding it.
  EXPECT_LE(ColourDistance(shadow, UpFacing(Ground, light, true)), 8);

  // Only the shadow switch differs from the current light, and UpFacing does not read it, so light
  // still gives the expected colour below. The shapes are not added again: the second Draw relies
  // on them still being queued.
  LightSettings noShadows = light;
  noShadows.shadows = false;
  renderer_->SetLight(noShadows);
  Image unshadowed = Draw();
  EXPECT_LE(
      ColourDistance(PixelAt(unshadowed, camera, {1.3f, 0, 0.2f}), UpFacing(Ground, light, false)),
      6);
}

TEST_F(OffscreenRender, RightIsRightUpIsUpAndForwardIsAwayFromTheCamera) {
  CameraView camera;  // at (0, 1, -10) looking along +z
  camera.position = {0, 0, 0};
  renderer_->SetCamera(camera);
  LightSettings light;
  light.shadows = false;
  renderer_->SetLight(light);
  renderer_->SetFog({.enabled = false});
  Add(ShapeDesc::Sphere(0.5f), Red, {3, 0, 10});
  Add(ShapeDesc::Box(), Green, {0, 3, 10});
  Add(ShapeDesc::Box({4, 4, 4}), Red, {0, 0, -10});  // behind the camera: never seen
  Image frame = Draw();

  // Pinhole projection worked out by hand: x = W/2 + (X/Z) / (tan(fov/2) × aspect) × W/2.
  float aspect = static_cast<float>(Size.width) / Size.height;
  float focal = 1 / std::tan(30 * DegToRad);
  // The sphere has X/Z = 3/10 = 0.3, and focal is 1/tan(30°), about 1.732, for a 60° vertical
  // field of view. That puts the green box 0.52 of the half height above the centre. Only x is
  // divided by aspect, because the field of view is measured vertically.
  int redX = static_cast<int>(Size.width / 2.f * (1 + 0.3f * focal / aspect));
  int greenY = static_cast<int>(Size.height / 2.f * (1 - 0.3f * focal));
  EXPECT_GT(redX, Size.width / 2);
  EXPECT_LE(ColourDistance(frame.At(redX, Size.height / 2), Red), 90) << "+x must be on the right";
  EXPECT_GT(frame.At(redX, Size.height / 2).r, 200);
  EXPECT_GT(frame.At(Size.width / 2, greenY).g, 150) << "+y must be at the top";
  EXPECT_LT(frame.At(Size.width / 2, greenY).r, 120);

  const SkySettings day = SkySettings::For(SkyLook::Day);
  // A projection with x flipped would put the sphere at this mirrored column, so sky is expected
  // here.
  Rgba8 mirrored = frame.At(Size.width - redX, Size.height / 2);
  EXPECT_LE(DistanceToGradient(mirrored, day.horizon, day.top), 6) << "nothing at -x";
  // Dividing by a negative depth without clipping would project the box at z = -10 onto the centre
  // of the picture.
  EXPECT_LE(DistanceToGradient(frame.At(Size.width / 2, Size.height / 2), day.horizon, day.top), 6)
      << "the box at -z is behind the camera";
}

TEST_F(OffscreenRender, TheSkySwitchesBetweenDayAndNightWithAFewStars) {
  // No shapes are added, so only sky is drawn. The view is tilted up by about 27°, which keeps the
  // upper half of the picture well above the horizon.
  renderer_->SetCamera(Looking({0, 1, 0}, {0, 6, 10}));
  Image day = Draw();
  renderer_->SetLook(SkyLook::Night);
  Image night = Draw();
  renderer_->SetLook(SkyLook::Day);
  Image dayAgain = Draw();

  const SkySettings nightSky = SkySettings::For(SkyLook::Night);
  int starPixels = 0, skyPixels = 0;
  for (int y = 0; y < Size.height / 2; ++y) {
    for (int x = 0; x < Size.width; ++x) {
      Rgba8 p = night.At(x, y);
      ++skyPixels;
      // A pixel this far from every sampled gradient colour cannot be background, so it counts as
      // part of a star.
      if (DistanceToGradient(p, nightSky.horizon, nightSky.top) > 40) ++starPixels;
    }
  }
  EXPECT_GT(starPixels, 0);
  EXPECT_LT(starPixels, skyPixels / 100) << "stars must stay few and small";
  EXPECT_LE(
      DistanceToGradient(night.At(Size.width / 2, Size.height - 1), nightSky.horizon, nightSky.top),
      6);
  EXPECT_GT(Luminance(day.At(5, 5)), Luminance(night.At(5, 5)) + 0.3f);
  EXPECT_EQ(day.Bytes(), dayAgain.Bytes()) << "switching back must restore the day look exactly";
}

TEST_F(OffscreenRender, AnOrthographicCameraShowsFixedSizesAndStillHasASky) {
  CameraView camera;
  camera.position = {0, 0, -10};
  camera.projection = Projection::Orthographic;
  camera.orthoSize = 2;  // the view is 4 m tall
  renderer_->SetCamera(camera);
  Add(ShapeDesc::Box({2, 2, 2}), Red, {0, 0, 0});
  Image frame = Draw();
  // 1 m up is a quarter of the height above the centre.
  EXPECT_GT(frame.At(Size.width / 2, static_cast<int>(Size.height * 0.30f)).r, 150);
  EXPECT_LT(frame.At(Size.width / 2, static_cast<int>(Size.height * 0.30f)).g, 120);
  const SkySettings day = SkySettings::For(SkyLook::Day);
  // Row 0.2 of the height is 2 - 4 × 0.2 = 1.2 m above the centre, past the box's top at 1 m, so
  // sky must show. Row 0.30 above is 0.8 m up and still on the box.
  EXPECT_LE(DistanceToGradient(frame.At(Size.width / 2, static_cast<int>(Size.height * 0.2f)),
                               day.horizon, day.top),
            6);
}

TEST_F(OffscreenRender, TexturesAndCheckersLandWhereTheirCoordinatesSay) {
  CameraView camera;
  camera.position = {0, 10, 0};
  // Looking straight down makes the usual up direction parallel to the view, so +z is passed as up
  // to fix the picture's orientation.
  camera.rotation = CameraView::LookRotation({0, -1, 0}, Axis::Forward);  // +z at the top
  camera.projection = Projection::Orthographic;
  camera.orthoSize = 4;  // 4.5 m wide
  renderer_->SetCamera(camera);

  Image picture(2, 2);
  picture.Set(0, 0, {255, 0, 0, 255});  // top-left red
  picture.Set(1, 0, {0, 255, 0, 255});  // top-right green
  picture.Set(0, 1, {0, 0, 255, 255});
  picture.Set(1, 1, {255, 255, 255, 255});
  DrawItem textured;
  textured.mesh = renderer_->Mesh(ShapeDesc::Plane(2, 2));
  textured.material.texture = renderer_->CreateTexture(picture);
  textured.material.unlit = true;
  // The 2 m plane now covers x from -2 to 0 and z from -1 to 1, so each of the four texels fills
  // one square metre. The checks below read at the centres of those squares, where filtering does
  // not mix in a neighbour.
  textured.world = glm::translate(Mat4(1), Vec3(-1, 0, 0));
  renderer_->Submit(textured);

  DrawItem checker;
  checker.mesh = textured.mesh;
  checker.material.color = Color::Hex(0xffffff);
  checker.material.pattern = Pattern::Checker;
  checker.material.patternColor = Color::Hex(0x000000);
  checker.material.patternScale = 0.5f;
  checker.material.unlit = true;
  checker.world = glm::translate(Mat4(1), Vec3(1, 0, 0));
  renderer_->Submit(checker);
  Image frame = Draw();

  EXPECT_LE(ColourDistance(PixelAt(frame, camera, {-1.5f, 0, 0.5f}), Color(1, 0, 0)), 40);
  EXPECT_LE(ColourDistance(PixelAt(frame, camera, {-0.5f, 0, 0.5f}), Color(0, 1, 0)), 40);
  EXPECT_LE(ColourDistance(PixelAt(frame, camera, {-1.5f, 0, -0.5f}), Color(0, 0, 1)), 40);
  // Cells of 0.5 m: (0.25, 0.25) is cell (0, 0) -> white; (0.75, 0.25) is cell (1, 0) -> black.
  EXPECT_LE(ColourDistance(PixelAt(frame, camera, {0.25f, 0, 0.25f}), Color(1, 1, 1)), 4);
  EXPECT_LE(ColourDistance(PixelAt(frame, camera, {0.75f, 0, 0.25f}), Color(0, 0, 0)), 4);
  // Cell (1, 1) is white again, which shows that the colour alternates along both axes and does
  // not form stripes.
  EXPECT_LE(ColourDistance(PixelAt(frame, camera, {0.75f, 0, 0.75f}), Color(1, 1, 1)), 4);
}

// A material of the resource store names its texture as a picture; the renderer uploads it on
// its first draw, once for every item that shows it.
TEST_F(OffscreenRender, AStoreTextureIsUploadedOnFirstDrawAndSharedByItsItems) {
  CameraView camera;
  camera.position = {0, 10, 0};
  camera.rotation = CameraView::LookRotation({0, -1, 0}, Axis::Forward);  // +z at the top
  camera.projection = Projection::Orthographic;
  camera.orthoSize = 4;
  renderer_->SetCamera(camera);
  Image picture(2, 1);
  picture.Set(0, 0, {255, 0, 0, 255});  // left red
  picture.Set(1, 0, {0, 0, 255, 255});  // right blue
  const auto texture = std::make_shared<const Texture>(picture, "Textures/RedBlue");
  for (float x : {-1.f, 1.f}) {
    DrawItem item;
    item.mesh = renderer_->Mesh(ShapeDesc::Plane(2, 2));
    item.material.picture = texture;
    item.material.unlit = true;
    item.world = glm::translate(Mat4(1), Vec3(x, 0, 0));
    renderer_->Submit(item);
  }
  const Image frame = Draw();
  for (float x : {-1.f, 1.f}) {
    // Each plane reaches from x - 1 to x + 1 and shows two texels, so x - 0.5 and x + 0.5 are the
    // texel centres.
    EXPECT_LE(ColourDistance(PixelAt(frame, camera, {x - 0.5f, 0, 0}), Color(1, 0, 0)), 40) << x;
    EXPECT_LE(ColourDistance(PixelAt(frame, camera, {x + 0.5f, 0, 0}), Color(0, 0, 1)), 40) << x;
  }
  const TextureId uploaded = renderer_->TextureOf(*texture);
  EXPECT_NE(uploaded, 0u);
  EXPECT_EQ(renderer_->TextureOf(*texture), uploaded) << "uploaded once";
}

TEST_F(OffscreenRender, ItemsWithoutAMeshOrWithNonFiniteMatricesAreSkippedWithALogLine) {
  int warnings = 0;
  // The sink captures a local counter by reference, so it has to be removed before the test
  // returns.
  int sink = Log::AddSink([&](LogLevel level, const std::string&) {
    if (level == LogLevel::Warning) ++warnings;
  });
  DrawItem item;
  item.mesh = renderer_->Mesh(ShapeDesc::Box());
  // Matrices are indexed by column first, so [3][0] is the x translation. The mesh is valid, which
  // leaves the NaN as the only reason to skip this item.
  item.world[3][0] = std::nanf("");
  renderer_->Submit(item);
  renderer_->Submit(DrawItem{});
  Log::RemoveSink(sink);
  EXPECT_EQ(renderer_->ItemCount(), 0u);
  EXPECT_EQ(warnings, 2);
  // A frame with nothing queued must still draw.
  Draw();
}

}  // namespace
}  // namespace engine::test
