#pragma once
// The renderer: a draw list of meshes with materials and world matrices, one camera, the
// light, fog and sky, drawn into the window's framebuffer or an offscreen one. Scene
// components (MeshRenderer, Camera, DirectionalLight) feed it through RenderSystem; tools
// and tests may fill it directly. Needs a current GL ES 3 context for its whole life.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Image.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/CameraView.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Shape.h"
#include "engine/render/Sky.h"

namespace engine {

class GpuMesh;
class ShaderProgram;
class ShadowMap;

// A mesh made by Renderer::Mesh; 0 is none.
using MeshId = unsigned;

struct DrawItem {
  MeshId mesh = 0;
  Material material;
  Mat4 world{1};  // local to world, in the engine's left-handed axes
  bool castsShadow = true;
};

// Where a frame goes: a GL framebuffer name (0: the window) and its size in pixels.
struct FrameTarget {
  unsigned framebuffer = 0;
  PixelSize size;
};

struct RendererSettings {
  int shadowMapResolution = 2048;  // texels per side
};

class Renderer {
 public:
  // Null with `error` set when the shaders do not build on the current context.
  static std::unique_ptr<Renderer> Create(std::string& error,
                                          const RendererSettings& settings = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The mesh of a shape, built once per distinct description and kept for the renderer's life.
  MeshId Mesh(const ShapeDesc& shape);
  // Uploads an RGBA picture (sampled with bilinear filtering and repeat). 0 for an empty one.
  TextureId CreateTexture(const Image& image);
  // The upload of a store texture, made on its first use and kept for the renderer's life.
  TextureId TextureOf(const Texture& texture);
  void DestroyTexture(TextureId texture);

  void SetCamera(const CameraView& camera) { camera_ = camera; }
  const CameraView& Camera() const { return camera_; }
  void SetLight(const LightSettings& light) { light_ = light; }
  const LightSettings& Light() const { return light_; }
  void SetFog(const FogSettings& fog) { fog_ = fog; }
  const FogSettings& Fog() const { return fog_; }
  void SetSky(const SkySettings& sky) { sky_ = sky; }
  const SkySettings& Sky() const { return sky_; }
  // Sky, light colours and fog colour of a look at once (the light's direction stays).
  void SetLook(SkyLook look);
  void SetLook(const SkyLookSettings& look);

  // The draw list of the next frame; Render leaves it in place, Clear empties it.
  void Clear() { items_.clear(); }
  void Submit(const DrawItem& item);
  size_t ItemCount() const { return items_.size(); }

  // Draws the list: shadow casters into the shadow map (when the light casts shadows), then
  // surfaces, then the sky behind them. Items with a non-finite matrix are skipped.
  void Render(const FrameTarget& target);

 private:
  Renderer() = default;
  void DrawShadowMap(const Mat4& lightViewProjection);
  void DrawSurfaces(const FrameTarget& target, const Mat4& lightViewProjection, bool shadows);
  void DrawSky(float aspect);

  std::unique_ptr<ShaderProgram> surface_;
  std::unique_ptr<ShaderProgram> depth_;
  std::unique_ptr<ShaderProgram> skyProgram_;
  std::unique_ptr<ShadowMap> shadowMap_;
  unsigned skyVertexArray_ = 0;
  std::vector<std::unique_ptr<GpuMesh>> meshes_;  // MeshId - 1
  std::map<ShapeDesc, MeshId> meshByShape_;
  std::vector<unsigned> textures_;
  std::map<std::uint64_t, TextureId> uploads_;  // by Texture::Serial()

  CameraView camera_;
  LightSettings light_;
  FogSettings fog_;
  SkySettings sky_;
  std::vector<DrawItem> items_;
  bool warnedNonFinite_ = false;
};

}  // namespace engine
