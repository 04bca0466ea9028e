// A texture camera draws its subject alone into a picture and leaves the window's target
// bound: the figure shows in the picture's middle over the sky, what stands outside the
// subject does not, and a turn of the subject changes the picture.
#include <GLES3/gl3.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCamera.h"
#include "tests/engine/render/OffscreenRender.h"

namespace engine::test {
namespace {

class TextureCameraTest : public OffscreenRender {
 protected:
  Runtime runtime;
};

TEST_F(TextureCameraTest, DrawsOnlyItsSubjectIntoAPictureAndRestoresTheTarget) {
  GameObject* figure = GameObject::Create("Figure");
  figure->GetTransform().SetPosition({0, -100, 0});
  GameObject* body = GameObject::Create("Body", &figure->GetTransform());
  body->AddComponent<MeshRenderer>(ShapeDesc::Box({0.6f, 1.2f, 0.2f}), Color::Hex(0xff0000));
  GameObject* arm = GameObject::Create("Arm", &body->GetTransform());
  arm->GetTransform().SetLocalPosition({0.5f, 0, 0});
  arm->AddComponent<MeshRenderer>(ShapeDesc::Box({0.2f, 0.8f, 0.2f}), Color::Hex(0x0000ff));
  // Beside the subject, in the camera's view, but not part of it.
  GameObject* other = GameObject::Create("Other");
  other->GetTransform().SetPosition({-0.9f, -100, 0});
  other->AddComponent<MeshRenderer>(ShapeDesc::Box({0.4f, 0.4f, 0.4f}), Color::Hex(0x00ff00));

  GameObject* eye = GameObject::Create("Eye");
  eye->GetTransform().SetPosition({0, -100, -5});
  auto* camera = eye->AddComponent<TextureCamera>();
  camera->subject = &figure->GetTransform();
  camera->size = {128, 128};
  int frames = 0;
  camera->onFrame = [&frames](const Image&) { ++frames; };

  target_->Bind();
  const Image picture = camera->RenderWith(*renderer_);
  ASSERT_EQ(picture.Width(), 128);
  ASSERT_EQ(picture.Height(), 128);
  EXPECT_EQ(frames, 1);
  const CameraView view = camera->View();
  const auto at = [&](Vec3 world) {
    const Vec3 p = view.WorldToPixel(world, 128, 128);
    return picture.At(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_LT(ColourDistance(at({0, -100, -0.1f}), Color::Hex(0xff0000)), 110) << "the body";
  EXPECT_GT(at({-0.9f, -100, -0.2f}).b, at({-0.9f, -100, -0.2f}).g) << "not the green box: sky";
  GLint bound = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  EXPECT_EQ(static_cast<unsigned>(bound), target_->Id()) << "the caller's target is bound again";

  body->GetTransform().SetLocalEulerAngles({0, 90, 0});  // the arm turns toward the camera
  const Image turned = camera->RenderWith(*renderer_);
  int changed = 0;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) changed += turned.At(x, y).r != picture.At(x, y).r;
  EXPECT_GT(changed, 100) << "a turning figure changes the picture";

  camera->subject = nullptr;
  EXPECT_EQ(camera->RenderWith(*renderer_).Width(), 0) << "no subject: no picture";
}

}  // namespace
}  // namespace engine::test
