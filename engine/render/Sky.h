#pragma once
// The backdrop: a vertical gradient from the horizon up, with small stars at night. A look
// also carries the light, ambient and fog that suit it, so switching the look at run time
// changes the whole mood at once.
#include "engine/core/Math.h"
#include "engine/render/Lighting.h"

namespace engine {

enum class SkyLook { Day, Night };

struct SkySettings {
  Color top = Color::Hex(0x7cc8ff);
  Color horizon = Color::Hex(0xe9f7ff);
  float starDensity = 0;  // 0..1: share of sky cells holding a star

  static SkySettings For(SkyLook look);
  // The light, ambient and fog of a look; the direction is kept from `base`.
  static LightSettings LightFor(SkyLook look, const LightSettings& base = {});
  static FogSettings FogFor(SkyLook look, const FogSettings& base = {});
};

}  // namespace engine
