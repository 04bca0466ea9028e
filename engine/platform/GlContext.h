#pragma once
// An offscreen OpenGL ES 3 context with no window, for render tests, benchmarks and tools.
// It has no default framebuffer: draw into a GlFramebuffer. Tries, in order, an EGL
// surfaceless display (Mesa), then a 1×1 pbuffer on the default EGL display.
#include <memory>
#include <string>

namespace engine {

class GlContext {
 public:
  // Creates the context and makes it current on the calling thread. Null with `error` naming
  // every attempt when no GL ES 3 context can be had.
  static std::unique_ptr<GlContext> Create(std::string& error);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  void MakeCurrent();
  // "renderer | version" of the driver, e.g. for benchmark labels.
  std::string Description() const;

 private:
  GlContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
};

}  // namespace engine
