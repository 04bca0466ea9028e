#pragma once
// The backdrop: a vertical gradient from the horizon up, with small stars at night. A look
// also carries the light, ambient and fog tones that suit it, so switching the look at run
// time changes the whole mood at once.
#include "engine/core/Math.h"
#include "engine/render/Lighting.h"

namespace engine {

enum class SkyLook { Day, Night };

struct SkySettings {
  Color top = Color::Hex(0x7cc8ff);
  Color horizon = Color::Hex(0xe9f7ff);
  float starDensity = 0;  // 0..1: share of sky cells holding a star

  // The backdrop of a built-in look.
  static SkySettings For(SkyLook look);
};

// Everything a sky decides at once: the backdrop, the tones of the sun and the ambient, and
// the fog colour. The built-in looks come from For(); a sky material asset carries its own.
struct SkyLookSettings {
  // The defaults are the day's: the backdrop's, the light's and the horizon as fog.
  SkySettings sky;
  Color lightColor = LightSettings{}.color;  // the sun's colour before a DirectionalLight tint
  float lightIntensity = LightSettings{}.intensity;
  Color ambientSky = LightSettings{}.ambientSky;
  Color ambientGround = LightSettings{}.ambientGround;
  float ambientIntensity = LightSettings{}.ambientIntensity;
  Color fog = sky.horizon;

  static SkyLookSettings For(SkyLook look);
  // `base` with this look's tones; its direction, shadows and fog distances are kept.
  LightSettings Light(const LightSettings& base = {}) const;
  FogSettings Fog(const FogSettings& base = {}) const;
};

}  // namespace engine
