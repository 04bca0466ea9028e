// Materials in layouts (files the renderer reads, inline fields checked like the layout's) and
// skies that carry their light.
#include <gtest/gtest.h>

#include "engine/platform/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SkyMaterial.h"
#include "tests/engine/scene/LayoutFixture.h"

namespace scene_test {
namespace {

using engine::Color;

// Skies and materials both live under "Material/" in these tests, so the extension given to Write
// is what tells them apart. render_ shows which look is in force.
class Materials : public LayoutFixture {};

TEST_F(Materials, ASkyFileCarriesItsBackdropLightAndFogAndAppliesToTheRunningScene) {
  // The file leaves out the ambient sky colour and the fog on purpose, so that the checks below
  // can see what fills them in.
  Write("Material/Dusk", R"({"top": "#102040", "horizon": "#806040", "stars": 0.01,
    "light": "#ffc080", "lightIntensity": 0.7, "ambientIntensity": 0.4})",
        ".sky");
  auto sky = store_.Load<engine::SkyMaterial>("Material/Dusk");
  ASSERT_NE(sky, nullptr);
  const engine::SkyLookSettings& look = sky->Look();
  EXPECT_EQ(look.sky.top, Color::Hex(0x102040));
  EXPECT_EQ(look.sky.horizon, Color::Hex(0x806040));
  EXPECT_FLOAT_EQ(look.sky.starDensity, 0.01f);
  EXPECT_EQ(look.lightColor, Color::Hex(0xffc080));
  EXPECT_FLOAT_EQ(look.lightIntensity, 0.7f);
  EXPECT_FLOAT_EQ(look.ambientIntensity, 0.4f);
  // The day look is the reference for values the file does not set, and also the look the renderer
  // is expected to have before Apply.
  const engine::SkyLookSettings day = engine::SkyLookSettings::For(engine::SkyLook::Day);
  EXPECT_EQ(look.ambientSky, day.ambientSky) << "what is left out keeps the day look's value";
  EXPECT_EQ(look.fog, look.sky.horizon) << "the fog meets the horizon unless told otherwise";

  // Loading a sky must not touch the scene: the renderer still shows the day sky here, and changes
  // only with Apply below.
  EXPECT_EQ(render_.Look().sky.top, day.sky.top);
  sky->Apply();
  EXPECT_EQ(render_.Look().sky.top, Color::Hex(0x102040));
  EXPECT_EQ(render_.Look().Light().color, Color::Hex(0xffc080));
  // 0x806040 is the file's horizon colour, so the fog derived from it reaches the renderer along
  // with the sky and the light.
  EXPECT_EQ(render_.Look().Fog().color, Color::Hex(0x806040));
}

TEST_F(Materials, LayoutsNameMaterialFilesAndInlineMaterialsStartFromThemAndNamePictures) {
  Write("Material/Wood", R"({"color": "#c08040", "pattern": "stripes", "patternScale": 0.2})",
        ".material");
  // A real PNG has to exist for the texture path to resolve. Its folder is made by hand, since
  // Write handles text files only.
  engine::Image picture(2, 2);
  picture.Set(0, 0, {255, 0, 0, 255});
  std::filesystem::create_directories(dir_ / "Pictures");
  ASSERT_TRUE(picture.SavePng((dir_ / "Pictures" / "Grain.png").string()));
  // This Write must come after the picture is saved: its rescan is the only one that follows, and
  // it lets the store see Grain.png as well as the layout.
  Write("Stage/Shelf", R"({"objects": [
    {"name": "Board", "shape": {"type": "box"}, "material": "Material/Wood"},
    {"name": "Glow", "shape": {"type": "box"},
     "material": {"base": "Material/Wood", "color": "#604020", "emission": 0.5, "unlit": true,
                  "texture": "Pictures/Grain"}}
  ]})");
  engine::GameObject* shelf = Instantiate("Stage/Shelf");
  ASSERT_NE(shelf, nullptr);
  const engine::Material& board =
      At(shelf, "Board")->GetComponent<engine::MeshRenderer>()->GetMaterial();
  EXPECT_EQ(board.color, Color::Hex(0xc08040));
  EXPECT_EQ(board.pattern, engine::Pattern::Stripes);
  EXPECT_FLOAT_EQ(board.patternScale, 0.2f);
  const engine::Material& glow =
      At(shelf, "Glow")->GetComponent<engine::MeshRenderer>()->GetMaterial();
  // The inline colour wins over the base's #c08040, while the stripes, which the inline fields do
  // not mention, come through from the base.
  EXPECT_EQ(glow.color, Color::Hex(0x604020));
  EXPECT_EQ(glow.pattern, engine::Pattern::Stripes) << "from the base";
  EXPECT_FLOAT_EQ(glow.emission, 0.5f);
  EXPECT_TRUE(glow.unlit);
  ASSERT_NE(glow.picture, nullptr);
  // Compares pointers: the material and a later load by path must share one texture object, not
  // hold two copies of the picture.
  EXPECT_EQ(glow.picture, store_.Load<engine::Texture>("Pictures/Grain"));
  // errors_.front() is evaluated only when the check fails, and then the list has a first entry.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(Materials, ABadSkyFileIsRefusedWithOneLineNamingTheField) {
  // Each problem holds the field and the reason as one run of text, so the line must give them
  // side by side. The last two rows name no field, as there the whole file is at fault.
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {R"({"top": "blue"})", "top: \"blue\" is not a colour"},
      {R"({"stars": 2})", "stars: 2 is out of range"},
      {R"({"lightIntensity": "bright"})", "lightIntensity: expected a number, got a string"},
      {R"({"top": "#000000", "color": "#ffffff"})", "color: unknown field"},
      {"[1, 2]", "expected an object of sky fields"},
      {"{\"top\": ", "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    errors_.clear();
    // Rewrites the same path for each case, and the rescan in Write makes the next load read the
    // new text.
    Write("Material/Bad", c.text, ".sky");
    EXPECT_EQ(store_.Load<engine::SkyMaterial>("Material/Bad"), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Material/Bad.sky"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(c.problem), std::string::npos) << errors_[0];
  }
}

TEST_F(Materials, ALayoutNamingAMissingMaterialOrPictureOrASkyAsAMaterialIsRefused) {
  // A valid sky, so the second case below shows that a file of the wrong kind is reported just
  // like a missing one.
  Write("Material/Night", R"({"top": "#000000"})", ".sky");
  // "material" is a piece of JSON pasted in as the field's value, which is why the plain paths
  // carry their own quotes.
  const struct {
    const char* material;
    const char* problem;
  } cases[] = {
      {R"("Material/Nothing")", "objects[0].material: no material at \"Material/Nothing\""},
      {R"("Material/Night")", "objects[0].material: no material at \"Material/Night\""},
      {R"({"texture": "Pictures/Nothing"})",
       "objects[0].material.texture: no picture at \"Pictures/Nothing\""},
      {R"({"base": "Material/Nothing"})",
       "objects[0].material.base: no material at \"Material/Nothing\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.material);
    errors_.clear();
    Write("Stage/Uses",
          std::string(R"({"objects": [{"name": "A", "shape": {"type": "box"}, "material": )") +
              c.material + "}]}");
    EXPECT_EQ(store_.Load<engine::Prefab>("Stage/Uses"), nullptr);
    // One line, where a broken prefab gives two: these paths lead to no material or picture, so
    // there is no inner problem to log before the layout's own.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(c.problem), std::string::npos) << errors_[0];
  }
}

}  // namespace
}  // namespace scene_test
