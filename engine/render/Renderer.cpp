/*
 * Draws a frame from a list of submitted items in up to three passes: depth as seen from the
 * light, then the surfaces, which sample that depth, then the sky, which fills pixels still at the
 * cleared depth. Submit vets an item and resolves its picture to a GL texture, so the passes can
 * index the mesh list directly. Meshes and uploads are cached across frames. Camera, light, fog
 * and sky must be set before Render, which reads them as they stand.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int ShadowTextureUnit = 1;

// A single NaN or infinity fails the whole matrix. glm indexes the column first, then the row.
bool IsFinite(const Mat4& m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (!std::isfinite(m[c][r])) return false;
  return true;
}

void SetColor3(int location, const Color& c, float scale = 1) {
  glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

}  // namespace

// On a failed build the partly filled renderer is destroyed on return; its vertex array name is
// still 0 then, which GL ignores on delete.
std::unique_ptr<Renderer> Renderer::Create(std::string& error, const RendererSettings& settings) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->surface_ = ShaderProgram::Create(Shaders::SurfaceVertex, Shaders::SurfaceFragment, error);
  if (!r->surface_) return nullptr;
  r->depth_ = ShaderProgram::Create(Shaders::DepthVertex, Shaders::DepthFragment, error);
  if (!r->depth_) return nullptr;
  r->skyProgram_ = ShaderProgram::Create(Shaders::SkyVertex, Shaders::SkyFragment, error);
  if (!r->skyProgram_) return nullptr;
  r->shadowMap_ = std::make_unique<ShadowMap>(settings.shadowMapResolution);
  glGenVertexArrays(1, &r->skyVertexArray_);

  // glUniform writes to the program in use, so Use comes first. Samplers start at unit 0, and GL
  // rejects draws where a sampler2D and a sampler2DShadow share a unit, so the two are kept apart
  // here once for good.
  r->surface_->Use();
  glUniform1i(r->surface_->Uniform("uTexture"), 0);
  glUniform1i(r->surface_->Uniform("uShadowMap"), ShadowTextureUnit);
  return r;
}

Renderer::~Renderer() {
  glDeleteVertexArrays(1, &skyVertexArray_);
  for (unsigned t : textures_)
    if (t) glDeleteTextures(1, &t);
}

// An id is the slot in meshes_ plus one: the first shape gets 1 and sits in meshes_[0]. The list
// never shrinks, so ids already handed out stay valid.
MeshId Renderer::Mesh(const ShapeDesc& shape) {
  auto it = meshByShape_.find(shape);
  if (it != meshByShape_.end()) return it->second;
  meshes_.push_back(std::make_unique<GpuMesh>(MeshData::Build(shape)));
  auto id = static_cast<MeshId>(meshes_.size());
  meshByShape_.emplace(shape, id);
  return id;
}

TextureId Renderer::CreateTexture(const Image& image) {
  if (image.Empty()) return 0;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The image's top row goes to v = 1 so that uv (0, 0) is the picture's bottom-left.
  std::vector<uint8_t> flipped(image.Bytes().size());
  size_t stride = static_cast<size_t>(image.Width()) * 4;
  // With a height of 4, row 0 is copied to row 3 and row 3 to row 0.
  for (int y = 0; y < image.Height(); ++y)
    std::copy_n(&image.Bytes()[y * stride], stride, &flipped[(image.Height() - 1 - y) * stride]);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, flipped.data());
  // The minifying filter below reads mip levels; without them the texture would be incomplete and
  // sample as black.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  textures_.push_back(texture);
  return texture;
}

TextureId Renderer::TextureOf(const Texture& texture) {
  // The entry goes in as 0 before the upload, so an empty picture is remembered as 0 and not tried
  // again.
  auto [it, added] = uploads_.try_emplace(texture.Serial(), 0);
  if (added) it->second = CreateTexture(texture.Picture());
  return it->second;
}

void Renderer::DestroyTexture(TextureId texture) {
  for (unsigned& t : textures_) {
    if (t == texture && t != 0) {
      glDeleteTextures(1, &t);
      // The slot is zeroed, not erased, so the destructor skips it; GL may since have given the
      // same name to another texture.
      t = 0;
    }
  }
}

void Renderer::SetLook(SkyLook look) {
  SetLook(SkyLookSettings::For(look));
}

// Light and fog are built from their current values, so what the look does not carry survives. A
// later SetLight or SetFog replaces the whole struct, the look's colours included.
void Renderer::SetLook(const SkyLookSettings& look) {
  sky_ = look.sky;
  light_ = look.Light(light_);
  fog_ = look.Fog(fog_);
}

void Renderer::Submit(const DrawItem& item) {
  // The passes read meshes_[mesh - 1], so 0 or an id past the end would index outside the list.
  if (item.mesh == 0 || item.mesh > meshes_.size()) {
    Log::Warning("draw item without a mesh skipped");
    return;
  }
  if (!IsFinite(item.world)) {
    if (!warnedNonFinite_) Log::Warning("draw item with a non-finite world matrix skipped");
    warnedNonFinite_ = true;
    return;
  }
  items_.push_back(item);
  Material& material = items_.back().material;
  // Only the listed copy is changed, and a texture id set by the caller wins over the picture.
  if (material.texture == 0 && material.picture) material.texture = TextureOf(*material.picture);
}

void Renderer::Render(const FrameTarget& target) {
  float aspect = target.size.height > 0 ? static_cast<float>(target.size.width) /
                                              static_cast<float>(target.size.height)
                                        : 1.f;
  Mat4 lightViewProjection(1);
  bool shadows = light_.shadows;
  if (shadows) {
    CameraView lightView = ShadowMap::Fit(camera_, aspect, light_.direction, light_.shadowDistance,
                                          shadowMap_->Resolution());
    // The light's view is square, as is the shadow map, hence an aspect of 1.
    lightViewProjection = lightView.ViewProjection(1);
    DrawShadowMap(lightViewProjection);
  }
  // The sky pass needs the framebuffer and depth that this pass leaves bound. Without shadows the
  // light matrix stays identity and the shader returns full light before using it.
  DrawSurfaces(target, lightViewProjection, shadows);
  DrawSky(aspect);
  glBindVertexArray(0);
}

void Renderer::DrawShadowMap(const Mat4& lightViewProjection) {
  shadowMap_->BeginCasters();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  // Both faces cast, so thin planes and open shapes still shadow; the receiver bias in the
  // surface shader keeps lit faces free of acne.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  depth_->Use();
  int wvp = depth_->Uniform("uWorldViewProjection");
  for (const DrawItem& item : items_) {
    // Opacity is not looked at here, so a see-through item casts as dark a shadow as a solid one.
    if (!item.castsShadow || item.material.unlit) continue;
    glUniformMatrix4fv(wvp, 1, GL_FALSE, glm::value_ptr(lightViewProjection * item.world));
    meshes_[item.mesh - 1]->Draw();
  }
}

void Renderer::DrawSurfaces(const FrameTarget& target, const Mat4& lightViewProjection,
                            bool shadows) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.size.width, target.size.height);
  // glClear obeys the depth mask, so writes must be on before the clear below.
  glDepthMask(GL_TRUE);
  glClearDepthf(1);
  glClearColor(sky_.horizon.r, sky_.horizon.g, sky_.horizon.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // See CameraView.h: the view matrix mirrors z, so outward faces arrive clockwise.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);

  float aspect = static_cast<float>(target.size.width) / static_cast<float>(target.size.height);
  ShaderProgram& p = *surface_;
  p.Use();
  glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(camera_.ViewProjection(aspect)));
  glUniformMatrix4fv(p.Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(lightViewProjection));
  Vec3 toLight = -glm::normalize(light_.direction);
  glUniform3f(p.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
  SetColor3(p.Uniform("uLightColor"), light_.color, light_.intensity);
  SetColor3(p.Uniform("uAmbientSky"), light_.ambientSky, light_.ambientIntensity);
  SetColor3(p.Uniform("uAmbientGround"), light_.ambientGround, light_.ambientIntensity);
  glUniform1i(p.Uniform("uShadows"), shadows ? 1 : 0);
  // One texel in texture coordinates, about 0.0005 at 2048. The shader scales its depth bias by
  // it, from 1.5 texels on faces toward the light to 7.5 on faces edge-on to it.
  glUniform1f(p.Uniform("uShadowTexel"), 1.f / static_cast<float>(shadowMap_->Resolution()));
  glUniform1f(p.Uniform("uShadowSoftness"), light_.shadowSoftness);
  glActiveTexture(GL_TEXTURE0 + ShadowTextureUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_->Texture());
  // Back to unit 0, because the item loop binds its pictures to the active unit and would
  // otherwise replace the shadow map.
  glActiveTexture(GL_TEXTURE0);
  glUniform3f(p.Uniform("uCameraPosition"), camera_.position.x, camera_.position.y,
              camera_.position.z);
  glUniform1i(p.Uniform("uFog"), fog_.enabled ? 1 : 0);
  SetColor3(p.Uniform("uFogColor"), fog_.color);
  // Fog grows only past the start distance: with start 10 and density 0.1, a point 20 away is 1 -
  // exp(-1), about 63%, fog colour.
  glUniform2f(p.Uniform("uFogParams"), fog_.start, fog_.density);

  int world = p.Uniform("uWorld"), normalMatrix = p.Uniform("uNormalMatrix");
  int colour = p.Uniform("uColor"), patternColour = p.Uniform("uPatternColor");
  int pattern = p.Uniform("uPattern"), patternScale = p.Uniform("uPatternScale");
  int hasTexture = p.Uniform("uHasTexture"), emission = p.Uniform("uEmission");
  int unlit = p.Uniform("uUnlit");
  // Opaque items first, then blended ones in submission order.
  for (int pass = 0; pass < 2; ++pass) {
    bool blended = pass == 1;
    if (blended) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    for (const DrawItem& item : items_) {
      const Material& m = item.material;
      // Only the material colour's alpha picks the pass: 1 is opaque, 0.5 is blended. The alpha of
      // a texture plays no part.
      if ((m.color.a < 1) != blended) continue;
      glUniformMatrix4fv(world, 1, GL_FALSE, glm::value_ptr(item.world));
      // The inverse transpose keeps normals perpendicular under uneven scale: a stretch of 2 along
      // x halves the normal's x. The fragment shader restores unit length.
      glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(item.world)));
      glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
      glUniform4f(colour, m.color.r, m.color.g, m.color.b, m.color.a);
      glUniform4f(patternColour, m.patternColor.r, m.patternColor.g, m.patternColor.b,
                  m.patternColor.a);
      glUniform1i(pattern, static_cast<int>(m.pattern));
      // The shader divides by the scale, so zero or less falls back to 1.
      glUniform1f(patternScale, m.patternScale > 0 ? m.patternScale : 1);
      glUniform1i(hasTexture, m.texture ? 1 : 0);
      if (m.texture) glBindTexture(GL_TEXTURE_2D, m.texture);
      glUniform1f(emission, m.emission);
      glUniform1i(unlit, m.unlit ? 1 : 0);
      meshes_[item.mesh - 1]->Draw();
    }
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void Renderer::DrawSky(float aspect) {
  // Directions only: the sky is infinitely far. Orthographic cameras get the gradient of a
  // 60-degree lens looking the same way.
  CameraView directions = camera_;
  // Without the position, moving the camera leaves the sky still. The clip distances below only
  // need to give two points on each view ray.
  directions.position = Vec3(0);
  directions.projection = Projection::Perspective;
  if (camera_.projection == Projection::Orthographic) directions.fieldOfView = 60;
  directions.nearClip = 0.1f;
  directions.farClip = 10;
  Mat4 inverse = glm::inverse(directions.ViewProjection(aspect));

  glEnable(GL_DEPTH_TEST);
  // The sky triangle lies at depth 1, equal to the cleared value, so GL_LESS would reject it
  // everywhere.
  glDepthFunc(GL_LEQUAL);  // only where no surface was drawn
  glDepthMask(GL_FALSE);
  // The sky triangle winds counter-clockwise, which the surface pass's settings would cull as a
  // back face.
  glDisable(GL_CULL_FACE);
  ShaderProgram& p = *skyProgram_;
  p.Use();
  glUniformMatrix4fv(p.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  SetColor3(p.Uniform("uTop"), sky_.top);
  SetColor3(p.Uniform("uHorizon"), sky_.horizon);
  glUniform1f(p.Uniform("uStarDensity"), sky_.starDensity);
  glBindVertexArray(skyVertexArray_);
  // No vertex buffer is read: the shader turns vertex ids 0, 1 and 2 into the corners (-1, -1),
  // (3, -1) and (-1, 3), which cover the screen.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // ShadowMap::BeginCasters clears depth before DrawShadowMap turns writes on, so the next frame
  // depends on this.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

}  // namespace engine
