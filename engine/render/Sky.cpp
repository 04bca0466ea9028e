/*
 * Supplies the built-in sky looks and lays a look's colours over existing light and fog settings,
 * leaving their other fields as they were.
 */
#include "engine/render/Sky.h"

namespace engine {

SkySettings SkySettings::For(SkyLook look) {
  return SkyLookSettings::For(look).sky;
}

// Any look other than Night gets the struct's default values.
SkyLookSettings SkyLookSettings::For(SkyLook look) {
  SkyLookSettings settings;
  if (look == SkyLook::Night) {
    settings.sky = {Color::Hex(0x0b1d3a), Color::Hex(0x2a4572), 0.02f};
    settings.lightColor = Color::Hex(0xa9c1ff);
    settings.lightIntensity = 0.55f;
    settings.ambientSky = Color::Hex(0x3b5683);
    settings.ambientGround = Color::Hex(0x2b3447);
    settings.ambientIntensity = 0.6f;
    // Fog takes the horizon colour so distant surfaces fade into the sky behind them.
    settings.fog = settings.sky.horizon;
  }
  return settings;
}

LightSettings SkyLookSettings::Light(const LightSettings& base) const {
  LightSettings light = base;
  light.color = lightColor;
  light.intensity = lightIntensity;
  light.ambientSky = ambientSky;
  light.ambientGround = ambientGround;
  light.ambientIntensity = ambientIntensity;
  return light;
}

FogSettings SkyLookSettings::Fog(const FogSettings& base) const {
  FogSettings settings = base;
  settings.color = fog;
  return settings;
}

}  // namespace engine
