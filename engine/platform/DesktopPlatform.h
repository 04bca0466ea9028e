#pragma once
// A desktop window on SDL2 with an OpenGL ES 3.0 context current on the main thread.
// Mouse events are the primary pointer (SDL's mouse events synthesised from touches are
// dropped, so a touch arrives only as a touch); coordinates are drawable pixels.
#include <map>
#include <memory>
#include <string>

#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class DesktopPlatform : public Platform {
 public:
  // Null with `error` naming what was tried (and pointing at --headless) when the window or
  // its GL ES 3 context cannot be made.
  static std::unique_ptr<DesktopPlatform> Create(const PlatformSettings& settings,
                                                 std::string& error);
  ~DesktopPlatform() override;

  bool HasGraphics() const override { return true; }
  void PumpEvents() override;
  PixelSize ScreenSize() const override;
  void SetFullScreen(bool on) override;
  bool FullScreen() const override;
  void SetVSync(bool on) override;
  bool VSync() const override { return vsync_; }
  void Present() override;
  double Now() const override;
  bool SaveScreenshot(const std::string& path) override;

 private:
  explicit DesktopPlatform(const PlatformSettings& settings);
  void HandleEvent(const SDL_Event& event);
  Vec2 WindowToPixels(float x, float y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = true;
  unsigned long long startCounter_ = 0;
  FramePacer pacer_;
  std::map<int, void*> controllers_;  // instance id -> open controller
};

}  // namespace engine
