#pragma once
// Connects the scene to the renderer. LateUpdate (frame step 7) steps every enabled
// VirtualCamera and then every CameraBrain; Render (step 9) draws the active objects'
// MeshRenderers through the first active Camera, lit by the first active DirectionalLight,
// under the current sky look, then every TextureCamera's picture. Without a renderer (headless) the
// camera logic still runs and nothing is drawn.
#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"

namespace engine {

class RenderSystem : public EngineSystem {
 public:
  // `renderer` may be null (headless); it must outlive the system.
  explicit RenderSystem(Renderer* renderer);

  void LateUpdate() override;
  void Render() override;

  // Switches the sky, light colours and fog (a built-in look, or one a sky material carries);
  // takes effect from the next Render and holds until the next switch, across scene loads.
  void SetSkyLook(SkyLook look) { look_ = SkyLookSettings::For(look); }
  void SetSkyLook(const SkyLookSettings& look) { look_ = look; }
  const SkyLookSettings& Look() const { return look_; }
  // Draw into an offscreen target instead of the window (whose size is engine::Screen's).
  void SetTarget(std::optional<FrameTarget> target) { target_ = target; }
  Renderer* GetRenderer() const { return renderer_; }

 private:
  Renderer* renderer_;
  SkyLookSettings look_ = SkyLookSettings::For(SkyLook::Day);
  std::optional<FrameTarget> target_;
};

}  // namespace engine
