#pragma once
// The scene's light: one directional light, a two-tone ambient (cool from the sky, warmer
// from the ground) and a fog toward the horizon.
#include "engine/core/Math.h"

namespace engine {

struct LightSettings {
  Vec3 direction = glm::normalize(Vec3{0.35f, -0.8f, 0.45f});  // the way the light travels
  Color color = Color::Hex(0xfff1dc);                          // warm sun
  float intensity = 1.0f;
  Color ambientSky = Color::Hex(0x9cb8d9);     // ambient from above
  Color ambientGround = Color::Hex(0x8a8270);  // ambient from below
  float ambientIntensity = 0.55f;
  bool shadows = true;
  float shadowDistance = 40;    // m from the camera that receives shadows
  float shadowSoftness = 1.5f;  // filter radius in shadow-map texels
};

struct FogSettings {
  bool enabled = true;
  Color color = Color::Hex(0xe9f7ff);  // usually the sky's horizon colour
  float start = 25;                    // m from the camera where fog begins
  float density = 0.012f;              // per metre beyond start (exponential)
};

}  // namespace engine
