#pragma once
// A camera that draws one subtree into a picture instead of the window: every active
// MeshRenderer under `subject`, seen from this object's transform (perspective, fieldOfView
// degrees), under the scene's light and before its sky, into a `size` offscreen target, read back
// as an RGBA picture (top row first) and handed to `onFrame` once per rendered frame. A UI image
// can show that picture (the shop's turning figure). RenderSystem runs it after the scene's own
// pass; the subject should stand where the scene's cameras do not look (it is drawn there
// too). Without a renderer (headless) nothing is drawn and onFrame is not called.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Image.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/CameraView.h"

namespace engine {

class GlFramebuffer;
class Renderer;

class TextureCamera : public Component {
 public:
  TextureCamera();
  ~TextureCamera() override;

  Ref<Transform> subject;
  PixelSize size{256, 256};
  float fieldOfView = 30;  // vertical, degrees
  std::function<void(const Image&)> onFrame;

  // Draws the subject with `renderer` (its draw list and camera are replaced) and returns the
  // picture; empty when there is no subject or the target cannot be made. The framebuffer and
  // viewport bound before the call are bound again after it.
  Image RenderWith(Renderer& renderer);
  CameraView View() const;
  const char* TypeName() const override { return "TextureCamera"; }

 private:
  std::unique_ptr<GlFramebuffer> target_;
};

}  // namespace engine
