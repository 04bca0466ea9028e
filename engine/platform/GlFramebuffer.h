#pragma once
// An offscreen colour (RGBA8) + depth (24 bit) target on the current GL ES 3 context, and
// pixel readback. Create and use it only while its context is current.
#include <memory>

#include "engine/platform/Image.h"
#include "engine/platform/PlatformSettings.h"

namespace engine {

class GlFramebuffer {
 public:
  // Null when the driver refuses the attachments (logged).
  static std::unique_ptr<GlFramebuffer> Create(PixelSize size);
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  // The GL framebuffer name, to bind for drawing.
  unsigned Id() const { return framebuffer_; }
  PixelSize Size() const { return size_; }
  void Bind() const;
  Image ReadPixels() const;

  // Reads the framebuffer bound for reading now (0: the window's back buffer), top row first.
  static Image ReadBound(PixelSize size);

 private:
  GlFramebuffer() = default;
  PixelSize size_;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
};

}  // namespace engine
