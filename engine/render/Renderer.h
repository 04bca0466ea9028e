#pragma once
// The renderer: a draw list of meshes with materials and world matrices, one camera, the
// light, fog and sky, drawn into the window's framebuffer or an offscreen one. Scene
// components (MeshRenderer, Camera, DirectionalLight) feed it through RenderSystem; tools
// and tests may fill it directly. Needs a current GL ES 3 context for its whole life.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Image.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/CameraView.h"
#include "engine/render/Frustum.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/OcclusionOrder.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shape.h"
#include "engine/render/Sky.h"
#include "engine/render/SurfaceShader.h"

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

  // The mesh of a shape, built once per distinct description and kept for the renderer's life
  // (round shapes twice: facets for the screen, fewer for the shadow map).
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
  // surfaces, then the sky behind them. Items with a non-finite matrix are skipped; items
  // outside the camera's view are not drawn, casters whose shadow cannot reach the view are
  // not drawn into the map. Opaque items: small ones in groups of one program, material and
  // mesh (one instanced draw each), near first, then large ones each before those it may
  // hide (SortOpaque); blended ones after them in submission order.
  void Render(const FrameTarget& target);
  // What the last Render asked of the driver.
  const RenderStats& Stats() const { return stats_; }

 private:
  struct Queued {
    DrawItem item;
    unsigned features = 0;  // SurfaceShader::FeaturesOf(item.material)
    unsigned drawn = 0;     // the features of this frame's program (DrawSurfaces)
    BoundingSphere bounds;  // world space
    BoundingBox box;        // world space
    float depth = 0;        // m of the centre along the camera's view, set when sorting
  };

  Renderer() = default;
  void DrawShadowMap(const Mat4& lightViewProjection, const Frustum& view);
  void DrawSurfaces(const FrameTarget& target, const Mat4& lightViewProjection, bool shadows,
                    const Frustum& view);
  void DrawSky(float aspect);
  // The program of a feature set, built on first use; null (logged once) if it fails.
  ShaderProgram* Surface(unsigned features);
  void Use(ShaderProgram& program);
  // Orders the opaque items in order_ for drawing.
  void SortOpaque();
  // Whether any pixel of the item can fall in a shadow of this frame's map.
  bool ReceivesShadow(unsigned index, const Frustum& map) const;
  // Whether any point of the sphere lies beyond where the fog begins.
  bool ReachesFog(const BoundingSphere& bounds) const;
  void SetFrameUniforms(ShaderProgram& p, const Mat4& lightViewProjection, float aspect);
  void SetMaterialUniforms(ShaderProgram& p, const Material& m);
  // Draws `instances` copies of a mesh: its surface form, or its coarser caster form.
  void DrawMesh(MeshId mesh, int instances, bool caster);

  std::array<std::unique_ptr<ShaderProgram>, SurfaceFeature::Count> surfaces_;
  std::array<bool, SurfaceFeature::Count> surfaceFailed_{};
  std::unique_ptr<ShaderProgram> depth_;
  std::unique_ptr<ShaderProgram> skyProgram_;
  std::unique_ptr<ShaderProgram> starryProgram_;  // the sky's with stars, over stars_
  std::unique_ptr<GpuMesh> stars_;                // StarField::Quads of starsDensity_; null: none
  float starsDensity_ = 0;
  std::unique_ptr<ShadowMap> shadowMap_;
  unsigned skyVertexArray_ = 0;
  struct Meshes {
    std::unique_ptr<GpuMesh> surface;
    std::unique_ptr<GpuMesh> caster;  // facets for the shadow map's texels; null: the surface's
    bool closed = true;               // encloses its inside: only faces toward the light cast
  };
  std::vector<Meshes> meshes_;  // MeshId - 1
  std::map<ShapeDesc, MeshId> meshByShape_;
  std::vector<unsigned> textures_;
  std::map<std::uint64_t, TextureId> uploads_;  // by Texture::Serial()

  CameraView camera_;
  LightSettings light_;
  FogSettings fog_;
  SkySettings sky_;
  std::vector<Queued> items_;
  std::vector<unsigned> order_;    // indices into items_ of this pass, reused across frames
  std::vector<unsigned> casters_;  // indices into items_ drawn into this frame's shadow map
  float shadowReach_ = 0;          // m: how far from a caster's outline the map's taps can shadow
  struct Group {
    float reach;            // m: the least depth + radius of its items
    unsigned first, count;  // its run in order_
  };
  std::vector<Group> groups_;            // SortOpaque's, reused
  std::vector<unsigned> sorted_;         // SortOpaque's, reused
  std::vector<unsigned> large_;          // SortOpaque's, reused
  std::vector<BoundingBox> largeBoxes_;  // SortOpaque's, reused
  OcclusionOrder occlusion_;
  RenderStats stats_;
  const ShaderProgram* bound_ = nullptr;  // the program in use during a Render
  const GpuMesh* boundMesh_ = nullptr;    // the vertex array bound during a Render
  bool warnedNonFinite_ = false;
};

}  // namespace engine
