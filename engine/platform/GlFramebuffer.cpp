/*
 * Builds an offscreen colour and depth target from two renderbuffers and copies its pixels back
 * into an Image. Create hands out an object once the driver reports the attachments complete; Bind
 * then directs drawing to it, and ReadPixels selects it for reading before passing on to
 * ReadBound, which reads whatever framebuffer is bound at that moment. These calls change the
 * context's bindings and do not put the old ones back.
 */
#include "engine/platform/GlFramebuffer.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<GlFramebuffer> GlFramebuffer::Create(PixelSize size) {
  std::unique_ptr<GlFramebuffer> fb(new GlFramebuffer());
  fb->size_ = size;
  glGenRenderbuffers(1, &fb->colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, fb->colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
  glGenRenderbuffers(1, &fb->depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, fb->depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
  glGenFramebuffers(1, &fb->framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, fb->framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fb->colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fb->depth_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    LogLine(LogLevel::Warning) << "offscreen framebuffer " << size.width << "x" << size.height
                               << " incomplete (status 0x" << std::hex << status << ")";
    // fb still owns the three GL objects, so its destructor deletes them on this path.
    return nullptr;
  }
  return fb;
}

GlFramebuffer::~GlFramebuffer() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
}

void GlFramebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // The viewport belongs to the context, not to the framebuffer, so without this the previous
  // target's size would stay in force.
  glViewport(0, 0, size_.width, size_.height);
}

Image GlFramebuffer::ReadPixels() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  return ReadBound(size_);
}

Image GlFramebuffer::ReadBound(PixelSize size) {
  Image image(size.width, size.height);
  std::vector<uint8_t> rows(image.Bytes().size());
  // Pack alignment is context state too: a leftover 8 would pad a 3-pixel row from 12 to 16 bytes
  // and write past the end of rows.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL's rows start at the bottom; the image's at the top.
  size_t stride = static_cast<size_t>(size.width) * 4;
  // With a height of 3, image row 0 takes GL row 2 and image row 2 takes GL row 0.
  for (int y = 0; y < size.height; ++y)
    std::memcpy(&image.Bytes()[y * stride], &rows[(size.height - 1 - y) * stride], stride);
  return image;
}

}  // namespace engine
