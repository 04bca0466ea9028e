#pragma once
// The surface program's variants: one per combination of features, each compiled with only
// the work its features need, so that no pixel pays for a texture read, a pattern, shadow
// taps or fog it does not show (a branch on a uniform does not skip that work on every
// driver). A material's features follow from its fields (FeaturesOf); the frame adds
// whether the light casts shadows and whether there is fog.
#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace engine {

class ShaderProgram;

namespace SurfaceFeature {
enum : unsigned {
  Textured = 1u << 0,  // a texture multiplied in
  Checker = 1u << 1,
  Stripes = 1u << 2,
  Emissive = 1u << 3,  // emission above 0
  Unlit = 1u << 4,     // the colour as it is: no light, shadow or fog
  Shadowed = 1u << 5,  // receives the shadow map (the material receives, the light casts)
  Fogged = 1u << 6,    // the frame's fog
};
constexpr unsigned Count = 1u << 7;  // distinct feature sets
}  // namespace SurfaceFeature

namespace SurfaceShader {

// The material's own features, with shadow receiving as the material asks (the frame may
// still turn it off). Unlit drops the features light would have used.
unsigned FeaturesOf(const Material& material);
// The features a frame draws with: shadows only when the light casts them, fog only when
// the frame has fog, neither on an unlit surface.
unsigned ForFrame(unsigned materialFeatures, bool shadows, bool fog);
// The variant's program (samplers bound to their units), null with `error` set when it does
// not build.
std::unique_ptr<ShaderProgram> Build(unsigned features, int shadowTextureUnit, std::string& error);

}  // namespace SurfaceShader

}  // namespace engine
