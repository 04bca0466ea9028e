/*
 * Turns a material into a feature bit set, adjusts it to the frame and compiles the matching
 * program. FeaturesOf gives the material's bits, ForFrame settles shadows and fog, and Build
 * writes one define per remaining bit.
 */
#include "engine/render/SurfaceShader.h"

#include <GLES3/gl3.h>

#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"

namespace engine::SurfaceShader {

using namespace SurfaceFeature;

unsigned FeaturesOf(const Material& m) {
  unsigned f = 0;
  if (m.texture != 0) f |= Textured;
  if (m.pattern == Pattern::Checker) f |= Checker;
  if (m.pattern == Pattern::Stripes) f |= Stripes;
  if (m.unlit) return f | Unlit;
  if (m.emission != 0) f |= Emissive;
  if (m.receivesShadows) f |= Shadowed;
  return f;
}

// Textured and Shadowed (1 + 32 = 33) without shadows but with fog becomes 1, then 1 + 64 = 65.
unsigned ForFrame(unsigned features, bool shadows, bool fog) {
  if (features & Unlit) return features & ~(Shadowed | Fogged | Emissive);
  if (!shadows) features &= ~Shadowed;
  return fog ? features | Fogged : features & ~Fogged;
}

std::unique_ptr<ShaderProgram> Build(unsigned features, int shadowTextureUnit, std::string& error) {
  std::string head = Shaders::InstancedHead;
  const std::pair<unsigned, const char*> defines[] = {
      {Textured, "TEXTURED"}, {Checker, "CHECKER"},   {Stripes, "STRIPES"}, {Emissive, "EMISSIVE"},
      {Unlit, "UNLIT"},       {Shadowed, "SHADOWED"}, {Fogged, "FOG"}};
  for (const auto& [bit, name] : defines)
    if (features & bit) head += std::string("#define ") + name + "\n";
  std::unique_ptr<ShaderProgram> program = ShaderProgram::Create(
      (head + Shaders::SurfaceVertex).c_str(), (head + Shaders::SurfaceFragment).c_str(), error);
  if (!program) return nullptr;
  // glUniform1i writes to the program in use, so this comes first; the new program stays current
  // afterwards. Variants without a sampler report -1 and skip its write.
  program->Use();
  if (int t = program->Uniform("uTexture"); t >= 0) glUniform1i(t, 0);
  if (int s = program->Uniform("uShadowMap"); s >= 0) glUniform1i(s, shadowTextureUnit);
  return program;
}

}  // namespace engine::SurfaceShader
