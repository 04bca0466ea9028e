#include "engine/render/Sky.h"

namespace engine {

SkySettings SkySettings::For(SkyLook look) {
  if (look == SkyLook::Night) return {Color::Hex(0x0b1d3a), Color::Hex(0x2a4572), 0.02f};
  return {Color::Hex(0x7cc8ff), Color::Hex(0xe9f7ff), 0};
}

LightSettings SkySettings::LightFor(SkyLook look, const LightSettings& base) {
  LightSettings light = base;
  if (look == SkyLook::Night) {
    light.color = Color::Hex(0xa9c1ff);
    light.intensity = 0.55f;
    light.ambientSky = Color::Hex(0x3b5683);
    light.ambientGround = Color::Hex(0x2b3447);
    light.ambientIntensity = 0.6f;
  } else {
    LightSettings day;
    light.color = day.color;
    light.intensity = day.intensity;
    light.ambientSky = day.ambientSky;
    light.ambientGround = day.ambientGround;
    light.ambientIntensity = day.ambientIntensity;
  }
  return light;
}

FogSettings SkySettings::FogFor(SkyLook look, const FogSettings& base) {
  FogSettings fog = base;
  fog.color = For(look).horizon;
  return fog;
}

}  // namespace engine
