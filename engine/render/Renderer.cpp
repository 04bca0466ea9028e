#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StarField.h"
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

Vec3 Scaled(const Color& c, float scale = 1) {
  return {c.r * scale, c.g * scale, c.b * scale};
}

Vec4 Rgba(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

// Opaque draws grouped by program, then by what they bind and set, then by mesh.
auto GroupKey(unsigned features, const Material& m, MeshId mesh) {
  return std::tuple(features, m.texture, m.color.r, m.color.g, m.color.b, m.color.a, m.pattern,
                    m.patternColor.r, m.patternColor.g, m.patternColor.b, m.patternColor.a,
                    m.patternScale, m.emission, mesh);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(std::string& error, const RendererSettings& settings) {
  std::unique_ptr<Renderer> r(new Renderer());
  // The most common variant, built now so that a context that cannot build the surface
  // programs fails here rather than at the first draw.
  const unsigned plain = SurfaceFeature::Shadowed | SurfaceFeature::Fogged;
  r->surfaces_[plain] = SurfaceShader::Build(plain, ShadowTextureUnit, error);
  if (!r->surfaces_[plain]) return nullptr;
  r->depth_ =
      ShaderProgram::Create((std::string(Shaders::InstancedHead) + Shaders::DepthVertex).c_str(),
                            Shaders::DepthFragment, error);
  if (!r->depth_) return nullptr;
  const std::string skyHead = "#version 300 es\n";
  r->skyProgram_ =
      ShaderProgram::Create(Shaders::SkyVertex, (skyHead + Shaders::SkyFragment).c_str(), error);
  if (!r->skyProgram_) return nullptr;
  r->starryProgram_ = ShaderProgram::Create(
      Shaders::StarVertex, (skyHead + "#define STARS\n" + Shaders::SkyFragment).c_str(), error);
  if (!r->starryProgram_) return nullptr;
  r->shadowMap_ = std::make_unique<ShadowMap>(settings.shadowMapResolution);
  glGenVertexArrays(1, &r->skyVertexArray_);
  r->surfaces_[plain]->CountInto(&r->stats_);
  r->depth_->CountInto(&r->stats_);
  r->skyProgram_->CountInto(&r->stats_);
  r->starryProgram_->CountInto(&r->stats_);
  return r;
}

Renderer::~Renderer() {
  glDeleteVertexArrays(1, &skyVertexArray_);
  for (unsigned t : textures_)
    if (t) glDeleteTextures(1, &t);
}

MeshId Renderer::Mesh(const ShapeDesc& shape) {
  auto it = meshByShape_.find(shape);
  if (it != meshByShape_.end()) return it->second;
  Meshes& m = meshes_.emplace_back();
  m.surface = std::make_unique<GpuMesh>(MeshData::Build(shape));
  if (shape.shape != Shape::Box && shape.shape != Shape::Plane)
    m.caster = std::make_unique<GpuMesh>(MeshData::Build(shape, MeshData::ShadowDetail));
  m.closed = shape.shape != Shape::Plane;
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
  if (item.mesh == 0 || item.mesh > meshes_.size()) {
    Log::Warning("draw item without a mesh skipped");
    return;
  }
  if (!IsFinite(item.world)) {
    if (!warnedNonFinite_) Log::Warning("draw item with a non-finite world matrix skipped");
    warnedNonFinite_ = true;
    return;
  }
  Queued& queued = items_.emplace_back(Queued{item, 0, 0, {}, {}});
  Material& material = queued.item.material;
  if (material.texture == 0 && material.picture) material.texture = TextureOf(*material.picture);
  queued.features = SurfaceShader::FeaturesOf(material);
  const GpuMesh& mesh = *meshes_[item.mesh - 1].surface;
  queued.bounds = Transformed(mesh.Bounds(), item.world);
  queued.box = Transformed(mesh.Extent(), item.world);
}

ShaderProgram* Renderer::Surface(unsigned features) {
  std::unique_ptr<ShaderProgram>& program = surfaces_[features];
  if (!program && !surfaceFailed_[features]) {
    std::string error;
    program = SurfaceShader::Build(features, ShadowTextureUnit, error);
    if (program) {
      program->CountInto(&stats_);
      bound_ = nullptr;  // Build left the new program in use
    } else {
      Log::Error("surface program " + std::to_string(features) + " does not build: " + error);
      surfaceFailed_[features] = true;
    }
  }
  return program.get();
}

void Renderer::Use(ShaderProgram& program) {
  if (bound_ == &program) return;
  program.Use();
  bound_ = &program;
  ++stats_.programBinds;
}

void Renderer::DrawMesh(MeshId mesh, int instances, bool caster) {
  const Meshes& pair = meshes_[mesh - 1];
  const GpuMesh& m = caster && pair.caster ? *pair.caster : *pair.surface;
  m.Draw(boundMesh_ != &m, instances);
  boundMesh_ = &m;
  ++stats_.draws;
  stats_.triangles += static_cast<std::uint64_t>(m.Triangles()) * instances;
}

void Renderer::Render(const FrameTarget& target) {
  float aspect = target.size.height > 0 ? static_cast<float>(target.size.width) /
                                              static_cast<float>(target.size.height)
                                        : 1.f;
  stats_ = {};
  bound_ = nullptr;
  boundMesh_ = nullptr;
  const Frustum view(camera_.ViewProjection(aspect));
  Mat4 lightViewProjection(1);
  bool shadows = light_.shadows;
  if (shadows) {
    CameraView lightView = ShadowMap::Fit(camera_, aspect, light_.direction, light_.shadowDistance,
                                          shadowMap_->Resolution());
    lightViewProjection = lightView.ViewProjection(1);
    // Two taps softness texels apart, each reading a bilinear square, on texels that cover a
    // caster's outline to within one texel.
    const float texel = 2 * lightView.orthoSize / static_cast<float>(shadowMap_->Resolution());
    shadowReach_ = (light_.shadowSoftness + 3) * texel;
    DrawShadowMap(lightViewProjection, view);
  }
  DrawSurfaces(target, lightViewProjection, shadows, view);
  DrawSky(aspect);
  glBindVertexArray(0);
}

void Renderer::DrawShadowMap(const Mat4& lightViewProjection, const Frustum& view) {
  // A caster counts when it lies in the light's box (the map) and its shadow, swept along
  // the light, can reach what the camera sees.
  const Frustum map(lightViewProjection);
  const Vec3 travel = glm::normalize(light_.direction);
  order_.clear();
  for (unsigned i = 0; i < items_.size(); ++i) {
    const Queued& q = items_[i];
    if (!q.item.castsShadow || q.item.material.unlit) continue;
    if (map.Touches(q.bounds) && view.ShadowTouches(q.bounds, travel))
      order_.push_back(i);
    else
      ++stats_.culled;
  }
  casters_ = order_;
  // Depth only: the order changes nothing but how often a mesh is bound.
  std::sort(order_.begin(), order_.end(),
            [&](unsigned a, unsigned b) { return items_[a].item.mesh < items_[b].item.mesh; });

  shadowMap_->BeginCasters();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  // A closed shape's nearest surface toward the light is always a face turned to it, so only
  // those are drawn (the map is the same, at half the texels); open shapes (planes) cast
  // with both faces. The receiver bias in the surface shader keeps lit faces free of acne.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  bool culling = false;
  glDisable(GL_CULL_FACE);
  Use(*depth_);
  int wvp = depth_->Uniform("uWorldViewProjection");
  std::array<Mat4, Shaders::MaxInstances> placed;
  for (size_t k = 0; k < order_.size();) {
    const MeshId mesh = items_[order_[k]].item.mesh;
    if (meshes_[mesh - 1].closed != culling) {
      culling = !culling;
      culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    int n = 0;
    for (; k < order_.size() && n < Shaders::MaxInstances && items_[order_[k]].item.mesh == mesh;
         ++k)
      placed[n++] = lightViewProjection * items_[order_[k]].item.world;
    depth_->SetMatrices(wvp, placed.data(), n);
    DrawMesh(mesh, n, true);
  }
}

void Renderer::DrawSurfaces(const FrameTarget& target, const Mat4& lightViewProjection,
                            bool shadows, const Frustum& view) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.size.width, target.size.height);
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

  glActiveTexture(GL_TEXTURE0 + ShadowTextureUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_->Texture());
  glActiveTexture(GL_TEXTURE0);
  TextureId boundTexture = 0;
  glBindTexture(GL_TEXTURE_2D, 0);

  const float aspect =
      static_cast<float>(target.size.width) / static_cast<float>(target.size.height);
  const Frustum map(lightViewProjection);
  // Opaque items first, grouped; then blended ones in submission order.
  for (int pass = 0; pass < 2; ++pass) {
    const bool blended = pass == 1;
    order_.clear();
    for (unsigned i = 0; i < items_.size(); ++i) {
      const Queued& q = items_[i];
      if ((q.item.material.color.a < 1) != blended) continue;
      if (view.Touches(q.bounds))
        order_.push_back(i);
      else
        ++stats_.culled;
    }
    // Shadow taps only for items a shadow of this map can reach, fog only for items reaching
    // beyond its start: elsewhere both leave every pixel as it is.
    for (unsigned i : order_) {
      Queued& q = items_[i];
      q.drawn = SurfaceShader::ForFrame(q.features, shadows && ReceivesShadow(i, map),
                                        fog_.enabled && ReachesFog(q.bounds));
    }
    if (blended) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    } else {
      SortOpaque();
    }
    // Consecutive items of one program, material and mesh go out as one instanced draw.
    std::array<Mat4, 2 * Shaders::MaxInstances> placements;  // world, normal matrix each
    for (size_t k = 0; k < order_.size();) {
      const Queued& q = items_[order_[k]];
      const auto key = GroupKey(q.drawn, q.item.material, q.item.mesh);
      int n = 0;
      for (; k < order_.size() && n < Shaders::MaxInstances; ++k, ++n) {
        const Queued& next = items_[order_[k]];
        if (n > 0 && GroupKey(next.drawn, next.item.material, next.item.mesh) != key) break;
        placements[2 * n] = next.item.world;
        placements[2 * n + 1] = Mat4(glm::transpose(glm::inverse(glm::mat3(next.item.world))));
      }
      ShaderProgram* p = Surface(q.drawn);
      if (!p) continue;
      if (bound_ != p) {
        Use(*p);
        SetFrameUniforms(*p, lightViewProjection, aspect);
      }
      const Material& m = q.item.material;
      if (m.texture != boundTexture) {
        glBindTexture(GL_TEXTURE_2D, m.texture);
        boundTexture = m.texture;
      }
      p->SetMatrices(p->Uniform("uPlacement"), placements.data(), 2 * n);
      SetMaterialUniforms(*p, m);
      DrawMesh(q.item.mesh, n, false);
    }
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void Renderer::SortOpaque() {
  // Large items (grounds, walls, buildings: LargeRadius and up) go last, so that the depth
  // test spares shading what smaller things hide of them, each before the large items it may
  // hide (OcclusionOrder: a ground after what stands on it, a hill after the lawn before it);
  // large items neither way keep their submission order, so of faces flush with one another
  // (equal depths keep the first drawn) the same one shows. The smaller ones go first in
  // groups of one program, material and mesh (one draw, no uniform changes), nearest item
  // first inside; groups by how far their nearest item reaches behind (depth of its centre
  // plus its radius).
  constexpr float LargeRadius = 4;  // m
  const Vec3 forward = camera_.Forward();
  large_.clear();
  size_t small = 0;
  for (unsigned i : order_) {
    items_[i].depth = glm::dot(items_[i].bounds.centre - camera_.position, forward);
    if (items_[i].bounds.radius < LargeRadius)
      order_[small++] = i;
    else
      large_.push_back(i);
  }
  order_.resize(small);
  auto key = [&](unsigned i) {
    const Queued& q = items_[i];
    return GroupKey(q.drawn, q.item.material, q.item.mesh);
  };
  std::sort(order_.begin(), order_.end(), [&](unsigned a, unsigned b) {
    return std::pair(key(a), items_[a].depth) < std::pair(key(b), items_[b].depth);
  });
  groups_.clear();
  for (unsigned k = 0; k < order_.size(); ++k) {
    const Queued& q = items_[order_[k]];
    const float reach = q.depth + q.bounds.radius;
    if (k == 0 || key(order_[k]) != key(order_[k - 1]))
      groups_.push_back({reach, k, 0});
    else
      groups_.back().reach = std::min(groups_.back().reach, reach);
    ++groups_.back().count;
  }
  std::stable_sort(groups_.begin(), groups_.end(),
                   [](const Group& a, const Group& b) { return a.reach < b.reach; });
  largeBoxes_.clear();
  for (unsigned i : large_) largeBoxes_.push_back(items_[i].box);
  // An orthographic camera sees along parallel rays: its eye stands far behind.
  const Vec3 eye = camera_.projection == Projection::Orthographic
                       ? camera_.position - forward * 1e6f
                       : camera_.position;
  const std::vector<unsigned>& large = occlusion_.FrontToBack(largeBoxes_, eye);
  sorted_.clear();
  for (const Group& g : groups_)
    sorted_.insert(sorted_.end(), order_.begin() + g.first, order_.begin() + g.first + g.count);
  for (unsigned k : large) sorted_.push_back(large_[k]);
  order_.swap(sorted_);
}

bool Renderer::ReceivesShadow(unsigned index, const Frustum& map) const {
  const Queued& r = items_[index];
  if (!(r.features & SurfaceFeature::Shadowed) || !map.Touches(r.bounds)) return false;
  // A receiver drawn into the map may shadow itself; any other is shadowed only where a
  // caster's sphere, swept along the light, comes within the taps' reach of it.
  const Vec3 travel = glm::normalize(light_.direction);
  const float reach = shadowReach_ + r.bounds.radius;
  for (unsigned c : casters_) {
    if (c == index) return true;
    const BoundingSphere& s = items_[c].bounds;
    const Vec3 toReceiver = r.bounds.centre - s.centre;
    const Vec3 off = toReceiver - travel * std::max(glm::dot(toReceiver, travel), 0.f);
    const float limit = reach + s.radius;
    if (glm::dot(off, off) <= limit * limit) return true;
  }
  return false;
}

bool Renderer::ReachesFog(const BoundingSphere& bounds) const {
  return glm::length(bounds.centre - camera_.position) + bounds.radius > fog_.start;
}

void Renderer::SetFrameUniforms(ShaderProgram& p, const Mat4& lightViewProjection, float aspect) {
  // Each program keeps its own values, so a write only happens when the frame changed them.
  p.Set(p.Uniform("uViewProjection"), camera_.ViewProjection(aspect));
  // From the light's clip cube (-1..1) to the map's texture coordinates and depth (0..1).
  const Mat4 toMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  p.Set(p.Uniform("uLightToMap"), toMap * lightViewProjection);
  p.Set(p.Uniform("uToLight"), -glm::normalize(light_.direction));
  p.Set(p.Uniform("uLightColor"), Scaled(light_.color, light_.intensity));
  p.Set(p.Uniform("uAmbientSky"), Scaled(light_.ambientSky, light_.ambientIntensity));
  p.Set(p.Uniform("uAmbientGround"), Scaled(light_.ambientGround, light_.ambientIntensity));
  p.Set(p.Uniform("uShadowTexel"), 1.f / static_cast<float>(shadowMap_->Resolution()));
  p.Set(p.Uniform("uShadowSoftness"), light_.shadowSoftness);
  p.Set(p.Uniform("uCameraPosition"), camera_.position);
  p.Set(p.Uniform("uFogColor"), Scaled(fog_.color));
  p.Set(p.Uniform("uFogParams"), Vec2(fog_.start, fog_.density));
}

void Renderer::SetMaterialUniforms(ShaderProgram& p, const Material& m) {
  p.Set(p.Uniform("uColor"), Rgba(m.color));
  p.Set(p.Uniform("uPatternColor"), Rgba(m.patternColor));
  p.Set(p.Uniform("uPatternScale"), m.patternScale > 0 ? m.patternScale : 1.f);
  p.Set(p.Uniform("uEmission"), m.emission);
}

void Renderer::DrawSky(float aspect) {
  // Directions only: the sky is infinitely far. Orthographic cameras get the gradient of a
  // 60-degree lens looking the same way.
  CameraView directions = camera_;
  directions.position = Vec3(0);
  directions.projection = Projection::Perspective;
  if (camera_.projection == Projection::Orthographic) directions.fieldOfView = 60;
  directions.nearClip = 0.1f;
  directions.farClip = 10;
  Mat4 inverse = glm::inverse(directions.ViewProjection(aspect));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);  // only where no surface was drawn
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  ShaderProgram& p = *skyProgram_;
  Use(p);
  p.Set(p.Uniform("uInverseViewProjection"), inverse);
  p.Set(p.Uniform("uTop"), Scaled(sky_.top));
  p.Set(p.Uniform("uHorizon"), Scaled(sky_.horizon));
  glBindVertexArray(skyVertexArray_);
  boundMesh_ = nullptr;
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.draws;
  ++stats_.triangles;
  // Then each patch where a star may glow again, with the star field: the same colour where
  // none glows.
  if (sky_.starDensity != starsDensity_) {
    starsDensity_ = sky_.starDensity;
    MeshData quads = StarField::Quads(starsDensity_);
    stars_ = quads.indices.empty() ? nullptr : std::make_unique<GpuMesh>(quads);
  }
  if (stars_) {
    ShaderProgram& s = *starryProgram_;
    Use(s);
    s.Set(s.Uniform("uViewProjection"), directions.ViewProjection(aspect));
    s.Set(s.Uniform("uTop"), Scaled(sky_.top));
    s.Set(s.Uniform("uHorizon"), Scaled(sky_.horizon));
    s.Set(s.Uniform("uStarDensity"), sky_.starDensity);
    stars_->Draw();
    ++stats_.draws;
    stats_.triangles += static_cast<std::uint64_t>(stars_->Triangles());
  }
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

}  // namespace engine
