#pragma once
// No window, no GL, no devices: a virtual screen of a configurable size and a clock that
// advances by a fixed frame time at each Present, so runs are deterministic.
#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(const PlatformSettings& settings);

  bool HasGraphics() const override { return false; }
  void PumpEvents() override {}
  PixelSize ScreenSize() const override { return size_; }
  // Changes the virtual screen and tells the sink, as a window resize would.
  void SetScreenSize(PixelSize size);
  void SetFullScreen(bool on) override { fullScreen_ = on; }
  bool FullScreen() const override { return fullScreen_; }
  void SetVSync(bool on) override { vsync_ = on; }
  bool VSync() const override { return vsync_; }
  void Present() override { ++frames_; }
  double Now() const override { return frames_ * frameSeconds_; }
  bool SaveScreenshot(const std::string& path) override;

  double FrameSeconds() const { return frameSeconds_; }

 private:
  PixelSize size_;
  double frameSeconds_;
  long long frames_ = 0;
  bool fullScreen_;
  bool vsync_;
};

}  // namespace engine
