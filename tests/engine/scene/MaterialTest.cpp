// Material files: surface materials shared by layouts, and skies that carry their light.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SkyMaterial.h"
#include "engine/scene/SurfaceMaterial.h"
#include "tests/engine/scene/LayoutFixture.h"

namespace scene_test {
namespace {

using engine::Color;

class MaterialFiles : public LayoutFixture {};

TEST_F(MaterialFiles, ASkyFileCarriesItsBackdropLightAndFogAndAppliesToTheRunningScene) {
  Write("Material/Dusk", R"({"sky": {"top": "#102040", "horizon": "#806040", "stars": 0.01,
    "light": "#ffc080", "lightIntensity": 0.7, "ambientIntensity": 0.4}})");
  auto sky = store_.Load<engine::SkyMaterial>("Material/Dusk");
  ASSERT_NE(sky, nullptr);
  const engine::SkyLookSettings& look = sky->Look();
  EXPECT_EQ(look.sky.top, Color::Hex(0x102040));
  EXPECT_EQ(look.sky.horizon, Color::Hex(0x806040));
  EXPECT_FLOAT_EQ(look.sky.starDensity, 0.01f);
  EXPECT_EQ(look.lightColor, Color::Hex(0xffc080));
  EXPECT_FLOAT_EQ(look.lightIntensity, 0.7f);
  EXPECT_FLOAT_EQ(look.ambientIntensity, 0.4f);
  const engine::SkyLookSettings day = engine::SkyLookSettings::For(engine::SkyLook::Day);
  EXPECT_EQ(look.ambientSky, day.ambientSky) << "what is left out keeps the day look's value";
  EXPECT_EQ(look.fog, look.sky.horizon) << "the fog meets the horizon unless told otherwise";
  EXPECT_EQ(store_.Load<engine::SurfaceMaterial>("Material/Dusk"), nullptr);

  EXPECT_EQ(render_.Look().sky.top, day.sky.top);
  sky->Apply();
  EXPECT_EQ(render_.Look().sky.top, Color::Hex(0x102040));
  EXPECT_EQ(render_.Look().Light().color, Color::Hex(0xffc080));
  EXPECT_EQ(render_.Look().Fog().color, Color::Hex(0x806040));
}

TEST_F(MaterialFiles, SurfaceMaterialsChainThroughTheirBaseAndLayoutsNameThem) {
  Write("Material/Wood", R"({"color": "#c08040", "pattern": "stripes", "patternScale": 0.2})");
  Write("Material/DarkWood", R"({"base": "Material/Wood", "color": "#604020"})");
  Write("Stage/Shelf", R"({"objects": [
    {"name": "Board", "shape": {"type": "box"}, "material": "Material/DarkWood"},
    {"name": "Glow", "shape": {"type": "box"}, "material": {"base": "Material/Wood", "emission": 0.5, "unlit": true}}
  ]})");
  engine::GameObject* shelf = Instantiate("Stage/Shelf");
  ASSERT_NE(shelf, nullptr);
  const engine::Material& board =
      At(shelf, "Board")->GetComponent<engine::MeshRenderer>()->GetMaterial();
  EXPECT_EQ(board.color, Color::Hex(0x604020));
  EXPECT_EQ(board.pattern, engine::Pattern::Stripes);
  EXPECT_FLOAT_EQ(board.patternScale, 0.2f);
  const engine::Material& glow =
      At(shelf, "Glow")->GetComponent<engine::MeshRenderer>()->GetMaterial();
  EXPECT_EQ(glow.color, Color::Hex(0xc08040));
  EXPECT_FLOAT_EQ(glow.emission, 0.5f);
  EXPECT_TRUE(glow.unlit);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(MaterialFiles, ABadMaterialFileIsRefusedWithOneLineAndSoIsTheLayoutNamingIt) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"{\"color\": 12}", "color: expected a text, got a number"},
      {"{\"sky\": {\"top\": \"blue\"}}", "sky.top: \"blue\" is not a colour"},
      {"{\"sky\": {\"stars\": 2}}", "sky.stars: 2 is out of range"},
      {"{\"sky\": {}, \"color\": \"#ffffff\"}", "color: unknown field"},
      {"{\"base\": \"Material/Bad\"}", "base: material \"Material/Bad\" refers back to itself"},
      {"[1, 2]", "expected an object of material fields"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    errors_.clear();
    Write("Material/Bad", c.text);
    EXPECT_EQ(store_.Load<engine::SurfaceMaterial>("Material/Bad"), nullptr);
    EXPECT_EQ(store_.Load<engine::SkyMaterial>("Material/Bad"), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Material/Bad.json"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(c.problem), std::string::npos) << errors_[0];
  }
  Write("Stage/Uses",
        R"({"objects": [{"name": "A", "shape": {"type": "box"}, "material": "Material/Bad"}]})");
  EXPECT_EQ(store_.Load<engine::Prefab>("Stage/Uses"), nullptr);
  EXPECT_NE(errors_.back().find("objects[0].material: no material at \"Material/Bad\""),
            std::string::npos)
      << errors_.back();
}

}  // namespace
}  // namespace scene_test
