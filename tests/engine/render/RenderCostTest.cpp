// What a frame asks of the driver (Renderer::Stats) and that saving calls changes no pixel:
// culled items, shadow casters outside the view whose shadow still shows, grouped and
// instanced draws, uniforms written once, and every surface program variant.
#include <string>

#include "engine/render/ShaderProgram.h"
#include "engine/render/SurfaceShader.h"
#include "tests/engine/render/OffscreenRender.h"

namespace engine::test {
namespace {

const Color Ground = Color::Hex(0xc8d4a0);
const Color Blue = Color::Hex(0x3d8bfd);

TEST_F(OffscreenRender, ItemsOutOfViewAreNotDrawnAndOneMaterialOnOneMeshIsOneDraw) {
  LightSettings light;
  light.shadows = false;
  renderer_->SetLight(light);
  renderer_->SetCamera(Looking({0, 2, -10}, {0, 0, 0}));
  for (int i = 0; i < 20; ++i) Add(ShapeDesc::Box(), Blue, {-4.f + 0.4f * i, 0, 0});
  for (int i = 0; i < 10; ++i) Add(ShapeDesc::Box(), Blue, {0, 0, -20.f - i});  // behind
  Add(ShapeDesc::Sphere(), Ground, {200, 0, 0});                                // aside

  Draw();
  const RenderStats first = renderer_->Stats();
  EXPECT_EQ(first.culled, 11u);
  EXPECT_EQ(first.draws, 3u) << "20 boxes in two instanced draws (16 + 4) and the sky";
  EXPECT_EQ(first.triangles, 20u * 12 + 1);

  Draw();
  const RenderStats again = renderer_->Stats();
  EXPECT_EQ(again.uniformCalls, 2u) << "an unchanged frame writes only the two draws' placements";
  EXPECT_LT(again.uniformCalls, first.uniformCalls);
  EXPECT_EQ(again.programBinds, 2u) << "the surface program and the sky's";
}

TEST_F(OffscreenRender, ACasterOutsideTheViewStillShadowsWhatTheViewShows) {
  // The camera looks down at the ground; the sun comes from +y and -x, so a box high up and
  // to the -x side, outside the picture, throws its shadow into it.
  LightSettings light;
  light.direction = glm::normalize(Vec3{1, -1, 0});
  renderer_->SetLight(light);
  CameraView camera = Looking({0, 6, -0.01f}, {0, 0, 0});
  renderer_->SetCamera(camera);
  Add(ShapeDesc::Plane(40, 40), Ground, {0, 0, 0});
  Add(ShapeDesc::Box({2, 0.5f, 2}), Blue, {-9, 9, 0});   // over the ground, out of view
  Add(ShapeDesc::Box({2, 0.5f, 2}), Blue, {30, 9, 0});   // shadow falls away from the view
  Add(ShapeDesc::Box({2, 0.5f, 2}), Blue, {0, 9, -60});  // outside the light's box
  Image frame = Draw();
  const RenderStats& stats = renderer_->Stats();
  EXPECT_EQ(stats.culled, 3u + 2u) << "three boxes out of view; two of them cast nothing seen";
  Rgba8 shaded = PixelAt(frame, camera, {0, 0, 0});
  Rgba8 lit = PixelAt(frame, camera, {0, 0, 2.5f});
  EXPECT_LT(Luminance(shaded) + 0.1f, Luminance(lit)) << "the high box's shadow reaches the view";
}

TEST_F(OffscreenRender, EveryCombinationOfSurfaceFeaturesBuildsAProgram) {
  for (unsigned features = 0; features < SurfaceFeature::Count; ++features) {
    std::string error;
    EXPECT_TRUE(SurfaceShader::Build(features, 1, error))
        << "features " << features << ": " << error;
  }
}

TEST(SurfaceFeatures, AMaterialAsksOnlyForTheWorkItShows) {
  using namespace SurfaceFeature;
  Material plain;
  EXPECT_EQ(SurfaceShader::FeaturesOf(plain), Shadowed);
  Material rich;
  rich.texture = 7;
  rich.pattern = Pattern::Stripes;
  rich.emission = 0.3f;
  EXPECT_EQ(SurfaceShader::FeaturesOf(rich), Textured | Stripes | Emissive | Shadowed);
  rich.unlit = true;
  EXPECT_EQ(SurfaceShader::FeaturesOf(rich), Textured | Stripes | Unlit)
      << "unlit drops light, shadow and glow";
  Material shy;
  shy.receivesShadows = false;
  shy.pattern = Pattern::Checker;
  EXPECT_EQ(SurfaceShader::FeaturesOf(shy), Checker);

  EXPECT_EQ(SurfaceShader::ForFrame(Shadowed, false, true), Fogged);
  EXPECT_EQ(SurfaceShader::ForFrame(Shadowed | Emissive, true, false), Shadowed | Emissive);
  EXPECT_EQ(SurfaceShader::ForFrame(Unlit | Checker, true, true), Unlit | Checker)
      << "fog never reaches an unlit surface";
}

TEST_F(OffscreenRender, AMaterialThatReceivesNoShadowStaysLitInAShadow) {
  CameraView camera = Looking({0, 4, -10}, {0, 0, 2});
  renderer_->SetCamera(camera);
  DrawItem ground;
  ground.mesh = renderer_->Mesh(ShapeDesc::Plane(60, 60));
  ground.material.color = Ground;
  renderer_->Submit(ground);
  Add(ShapeDesc::Box({2, 2, 2}), Blue, {0, 1, 0});
  const Vec3 inShadow{1.3f, 0, 0.2f};  // in the box's shadow for the default sun
  const float shaded = Luminance(PixelAt(Draw(), camera, inShadow));

  renderer_->Clear();
  ground.material.receivesShadows = false;
  renderer_->Submit(ground);
  Add(ShapeDesc::Box({2, 2, 2}), Blue, {0, 1, 0});
  EXPECT_GT(Luminance(PixelAt(Draw(), camera, inShadow)), shaded + 0.1f);
}

TEST_F(OffscreenRender, AShadowFallsOnAGroundThatCastsNoneFarFromItsCentre) {
  // Only receivers within a caster's swept reach pay for shadow taps: the ground's centre is
  // far from the box, its edge is not, and the box's shadow must still show there.
  CameraView camera = Looking({24, 4, -6}, {24, 0, 2});
  renderer_->SetCamera(camera);
  DrawItem ground;
  ground.mesh = renderer_->Mesh(ShapeDesc::Box({60, 1, 60}));
  ground.material.color = Ground;
  ground.world = glm::translate(Mat4(1), Vec3{0, -0.5f, 0});
  ground.castsShadow = false;
  renderer_->Submit(ground);
  Add(ShapeDesc::Box({2, 2, 2}), Blue, {24, 1, 0});
  const Image frame = Draw();
  const float shaded = Luminance(PixelAt(frame, camera, {25.3f, 0, 0.2f}));
  const float lit = Luminance(PixelAt(frame, camera, {23.2f, 0, -1.5f}));
  EXPECT_LT(shaded + 0.1f, lit);
}

}  // namespace
}  // namespace engine::test
