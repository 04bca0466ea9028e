#pragma once
// The render suites' fixture: an offscreen GL ES 3 context, a small portrait target and a
// renderer, plus helpers to read colours back at world points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "engine/platform/GlContext.h"
#include "engine/platform/GlFramebuffer.h"
#include "engine/render/Renderer.h"

namespace engine::test {

class OffscreenRender : public ::testing::Test {
 protected:
  static constexpr PixelSize Size{270, 480};

  void SetUp() override {
    std::string error;
    context_ = GlContext::Create(error);
    ASSERT_TRUE(context_) << error;
    target_ = GlFramebuffer::Create(Size);
    ASSERT_TRUE(target_);
    renderer_ = Renderer::Create(error);
    ASSERT_TRUE(renderer_) << error;
  }
  void TearDown() override {
    renderer_.reset();
    target_.reset();
    context_.reset();
  }

  // A camera at `from` looking at `at`.
  static CameraView Looking(Vec3 from, Vec3 at) {
    CameraView camera;
    camera.position = from;
    camera.rotation = CameraView::LookRotation(at - from);
    return camera;
  }

  Image Draw() {
    renderer_->Render({target_->Id(), Size});
    return target_->ReadPixels();
  }
  // The pixel where a world point lands with the renderer's camera; a point outside the
  // picture fails the test and reads black.
  static Rgba8 PixelAt(const Image& image, const CameraView& camera, Vec3 world) {
    Vec3 p =
        camera.WorldToPixel(world, static_cast<float>(Size.width), static_cast<float>(Size.height));
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    if (x < 0 || x >= image.Width() || y < 0 || y >= image.Height()) {
      ADD_FAILURE() << "(" << world.x << ", " << world.y << ", " << world.z
                    << ") is outside the picture at pixel " << x << ", " << y;
      return {};
    }
    return image.At(x, y);
  }
  void Add(const ShapeDesc& shape, Color colour, Vec3 position, bool castsShadow = true) {
    DrawItem item;
    item.mesh = renderer_->Mesh(shape);
    item.material.color = colour;
    item.world = glm::translate(Mat4(1), position);
    item.castsShadow = castsShadow;
    renderer_->Submit(item);
  }

  std::unique_ptr<GlContext> context_;
  std::unique_ptr<GlFramebuffer> target_;
  std::unique_ptr<Renderer> renderer_;
};

// Distance between two colours in 0..255 units, the largest channel difference.
inline int ColourDistance(Rgba8 a, Color b) {
  auto d = [](uint8_t x, float y) {
    return std::abs(static_cast<int>(x) - static_cast<int>(y * 255 + 0.5f));
  };
  return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b)});
}
inline float Luminance(Rgba8 c) {
  return (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) / 255;
}

}  // namespace engine::test
