/*
 * Advances the cameras once a frame, then hands the scene to the renderer as plain values: light,
 * sky, fog and view first, the draw list after. The renderer keeps those values between frames, so
 * whatever a frame does not set carries over from the one before.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCamera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

RenderSystem::RenderSystem(Renderer* renderer) : renderer_(renderer) {}

void RenderSystem::LateUpdate() {
  float dt = Time::DeltaTime();
  Runtime& runtime = Runtime::Get();
  // Fetched once, so the brains receive the same cameras, already stepped by this dt.
  const ComponentList<VirtualCamera> cameras = runtime.Live<VirtualCamera>();
  for (VirtualCamera* c : cameras) c->Step(dt);
  for (CameraBrain* brain : runtime.Live<CameraBrain>()) brain->Step(dt, cameras.Items());
}

void RenderSystem::Render() {
  if (!renderer_ || !Runtime::Get().Drawing()) return;
  FrameTarget target = target_.value_or(FrameTarget{0, {Screen::Width(), Screen::Height()}});
  // An empty target has no aspect ratio; drawing would divide by its zero height.
  if (target.size.width <= 0 || target.size.height <= 0) return;

  LightSettings light = look_.Light(renderer_->Light());
  Runtime& runtime = Runtime::Get();
  const ComponentList<DirectionalLight> lights = runtime.Live<DirectionalLight>();
  if (!lights.empty()) {
    const DirectionalLight& sun = *lights.front();
    light.direction = sun.OwnerTransform().Forward();
    Color tint = sun.GetColor();
    // The sun tints the look's colour per channel: 0.8 under a tint of 0.5 gives 0.4.
    light.color = {light.color.r * tint.r, light.color.g * tint.g, light.color.b * tint.b};
    light.intensity *= sun.Intensity();
    light.shadows = sun.Shadows();
  }
  renderer_->SetLight(light);
  renderer_->SetSky(look_.sky);
  renderer_->SetFog(look_.Fog(renderer_->Fog()));

  const ComponentList<Camera> cameras = runtime.Live<Camera>();
  // Without a camera the previous view stays in use.
  if (!cameras.empty()) renderer_->SetCamera(cameras.front()->View());

  // Render leaves the draw list in place, so without this last frame's items would be drawn again.
  renderer_->Clear();
  for (MeshRenderer* m : runtime.Live<MeshRenderer>()) {
    DrawItem item;
    // Looked up by shape; only a shape not seen before builds a mesh.
    item.mesh = renderer_->Mesh(m->GetShape());
    item.material = m->GetMaterial();
    item.world = m->OwnerTransform().LocalToWorldMatrix();
    item.castsShadow = m->CastsShadows();
    renderer_->Submit(item);
  }
  renderer_->Render(target);
  for (TextureCamera* camera : runtime.Live<TextureCamera>()) camera->RenderWith(*renderer_);
}

}  // namespace engine
