/*
 * Draws one subject's hierarchy into an offscreen target and returns the pixels as an Image.
 * RenderWith submits the subject's renderers, renders them through View and reads the target back.
 * It borrows the GL context in mid-use, so the caller's framebuffer and viewport are saved first
 * and put back on success and on failure to create the target.
 */
#include "engine/render/TextureCamera.h"

#include <GLES3/gl3.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/platform/GlFramebuffer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Every active MeshRenderer at or under `root`.
void Submit(Renderer& renderer, Transform& root) {
  // An inactive object ends the walk here, so its whole subtree is left out.
  if (!root.Owner().ActiveInHierarchy()) return;
  for (MeshRenderer* m : root.Owner().GetComponents<MeshRenderer>()) {
    DrawItem item;
    item.mesh = renderer.Mesh(m->GetShape());
    item.material = m->GetMaterial();
    item.world = m->OwnerTransform().LocalToWorldMatrix();
    item.castsShadow = m->CastsShadows();
    renderer.Submit(item);
  }
  for (int i = 0; i < root.ChildCount(); ++i) Submit(renderer, *root.Child(i));
}

}  // namespace

TextureCamera::TextureCamera() = default;
TextureCamera::~TextureCamera() = default;

CameraView TextureCamera::View() const {
  CameraView view;
  view.position = OwnerTransform().Position();
  view.rotation = OwnerTransform().Rotation();
  view.fieldOfView = fieldOfView;
  view.nearClip = 0.05f;
  view.farClip = 50;
  return view;
}

Image TextureCamera::RenderWith(Renderer& renderer) {
  if (!subject || size.width <= 0 || size.height <= 0) return {};
  GLint framebuffer = 0;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const auto restore = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  };
  // The target is kept between calls and replaced only when the size changes. After a failed
  // creation it is null, so the next call tries again.
  if (!target_ || target_->Size().width != size.width || target_->Size().height != size.height)
    target_ = GlFramebuffer::Create(size);
  if (!target_) {
    restore();
    return {};
  }

  renderer.Clear();
  Submit(renderer, *subject);
  renderer.SetCamera(View());
  renderer.Render({target_->Id(), size});
  Image picture = target_->ReadPixels();
  restore();
  // Runs after restore, so the callback already sees the caller's framebuffer and viewport.
  if (onFrame) onFrame(picture);
  return picture;
}

}  // namespace engine
