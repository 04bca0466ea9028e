#pragma once
// How a surface looks: a base colour, an optional texture multiplied in, and an optional
// pattern laid in world space (so it stays put as objects scale) to make speed and height
// readable on grounds and to mark dangerous props. The renderer draws each material with the
// surface program of its features (SurfaceShader.h): a texture, a pattern, emission, unlit,
// receiving shadows; a feature a material lacks costs its pixels nothing.
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// A texture made by Renderer::CreateTexture; 0 is none.
using TextureId = unsigned;

enum class Pattern {
  None,
  Checker,  // squares of `patternScale` metres on the face's dominant plane
  Stripes,  // diagonal bands `patternScale` metres wide
};

struct Material {
  Color color{1, 1, 1, 1};
  TextureId texture = 0;
  // A picture of the resource store, uploaded by the renderer on first draw; used when
  // `texture` is 0.
  std::shared_ptr<const Texture> picture;
  Pattern pattern = Pattern::None;
  Color patternColor{0, 0, 0, 1};  // the second colour of the pattern
  float patternScale = 1;          // cell size (m)
  float emission = 0;              // 0..1: share of the colour shown regardless of light (glow)
  bool unlit = false;              // the colour as it is, no light, shadow or fog
  bool receivesShadows = true;     // false: always in the light's full colour
};

}  // namespace engine
