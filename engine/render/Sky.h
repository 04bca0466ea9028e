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
  SkySettings sky;
  Color lightColor = Color::Hex(0xfff1dc);  // the sun's colour before a DirectionalLight tint
  float lightIntensity = 1;
  Color ambientSky = Color::Hex(0x9cb8d9);
  Color ambientGround = Color::Hex(0x8a8270);
  float ambientIntensity = 0.55f;
  Color fog = Color::Hex(0xe9f7ff);  // usually the horizon colour

  static SkyLookSettings For(SkyLook look);
  // `base` with this look's tones; its direction, shadows and fog distances are kept.
  LightSettings Light(const LightSettings& base = {}) const;
  FogSettings Fog(const FogSettings& base = {}) const;
};

}  // namespace engine
