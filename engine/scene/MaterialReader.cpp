/*
 * Builds materials and sky settings from layout fields by starting with a complete set of values
 * and passing each as the fallback of its own field. Wrong fields and failed loads still yield a
 * value, so callers must check the context before they use it.
 */
#include "engine/scene/MaterialReader.h"

#include "engine/render/MaterialAsset.h"
#include "engine/scene/LayoutContext.h"
#include "engine/scene/LayoutFields.h"

namespace engine {

Material MaterialReader::Surface(LayoutFields& fields, const std::string& key) {
  if (fields.HoldsText(key)) {
    const std::string path = fields.String(key);
    std::shared_ptr<MaterialAsset> shared =
        fields.Context().LoadMaterial(path, fields.WhereOf(key));
    // A failed load gives the default material; the field's location is passed along to
    // LoadMaterial for its report.
    return shared ? shared->Value() : Material{};
  }
  std::optional<LayoutFields> inline_ = fields.Object(key);
  if (!inline_) return {};
  Material material = SurfaceFields(*inline_);
  inline_->RejectUnknown();
  return material;
}

Material MaterialReader::SurfaceFields(LayoutFields& fields) {
  Material m;
  // The base has to come first, because its values become the fallbacks below: over a base with
  // emission 0.5, an object that gives only a colour keeps 0.5.
  if (fields.Has("base")) {
    const std::string path = fields.String("base");
    if (std::shared_ptr<MaterialAsset> base =
            fields.Context().LoadMaterial(path, fields.WhereOf("base")))
      m = base->Value();
  }
  m.color = fields.Colour("color", m.color);
  // Assigned only when given, so a base's picture survives.
  if (fields.Has("texture")) {
    const std::string path = fields.String("texture");
    m.picture = fields.Context().LoadTexture(path, fields.WhereOf("texture"));
  }
  // The index is cast straight to Pattern, so this list must keep the order of that enum.
  m.pattern = static_cast<Pattern>(
      fields.Choice("pattern", {"none", "checker", "stripes"}, static_cast<int>(m.pattern)));
  m.patternColor = fields.Colour("patternColor", m.patternColor);
  m.patternScale = fields.Float("patternScale", m.patternScale, 0.001f, 1000);
  m.emission = fields.Float("emission", m.emission, 0, 1);
  m.unlit = fields.Bool("unlit", m.unlit);
  return m;
}

SkyLookSettings MaterialReader::SkyFields(LayoutFields& fields) {
  SkyLookSettings look = SkyLookSettings::For(SkyLook::Day);
  look.sky.top = fields.Colour("top", look.sky.top);
  look.sky.horizon = fields.Colour("horizon", look.sky.horizon);
  look.sky.starDensity = fields.Float("stars", look.sky.starDensity, 0, 1);
  look.lightColor = fields.Colour("light", look.lightColor);
  look.lightIntensity = fields.Float("lightIntensity", look.lightIntensity, 0, 10);
  look.ambientSky = fields.Colour("ambientSky", look.ambientSky);
  look.ambientGround = fields.Colour("ambientGround", look.ambientGround);
  look.ambientIntensity = fields.Float("ambientIntensity", look.ambientIntensity, 0, 10);
  // Falls back to the horizon just read, not to the day look's own fog, so it must come after it:
  // a sky with a red horizon and no "fog" gets red fog.
  look.fog = fields.Colour("fog", look.sky.horizon);
  return look;
}

}  // namespace engine
