#pragma once
// The device the game runs on: a window with a GL ES 3 context (DesktopPlatform) or nothing
// at all (HeadlessPlatform). Chosen once at start by Platform::Create; game code only sees
// this interface. All calls are made on the main thread.
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PlatformEvents.h"
#include "engine/platform/PlatformSettings.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;

  // The headless backend when settings.headless, else the desktop window. Answers null with
  // `error` set (naming what was tried) when the backend cannot start.
  static std::unique_ptr<Platform> Create(const PlatformSettings& settings, std::string& error);

  // True when a GL ES 3 context is current on the main thread (desktop).
  virtual bool HasGraphics() const = 0;

  // Events read by PumpEvents go to `sink` (may be null: events are then dropped).
  void SetEventSink(PlatformEvents* sink) { sink_ = sink; }
  // Reads every pending device event and hands it to the sink.
  virtual void PumpEvents() = 0;
  // True once the user (or RequestQuit) asked to end the app.
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Drawable size in pixels (the virtual size when headless).
  virtual PixelSize ScreenSize() const = 0;
  // The part of the screen free of notches and rounded corners, in pixels from the
  // bottom-left corner: the whole screen here, unless an override is set (clamped to it).
  PixelRect SafeArea() const;
  void SetSafeAreaOverride(std::optional<PixelRect> area) { safeAreaOverride_ = area; }

  virtual void SetFullScreen(bool on) = 0;
  virtual bool FullScreen() const = 0;
  // Frames per second Present paces to; 0 (or less) leaves frames unpaced.
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 0; }
  int TargetFrameRate() const { return targetFrameRate_; }
  virtual void SetVSync(bool on) = 0;
  virtual bool VSync() const = 0;

  // Publishes the screen size and safe area to engine::Screen and applies the frame rate,
  // full-screen and vertical-sync requests made there since the last call. The first call
  // publishes this platform's own settings instead of applying Screen's defaults.
  void SyncScreen();

  // Shows the frame drawn since the last Present and waits for the target frame rate.
  virtual void Present() = 0;
  // Seconds since the platform started: real time on desktop, frames × the fixed frame time
  // when headless (advanced by Present).
  virtual double Now() const = 0;

  // Writes the frame drawn since the last Present (call after drawing, before Present) as a
  // PNG. False with a log line when there is nothing to read or the file cannot be written.
  virtual bool SaveScreenshot(const std::string& path) = 0;

 protected:
  explicit Platform(const PlatformSettings& settings);
  PlatformEvents* Sink() const { return sink_; }

 private:
  PlatformEvents* sink_ = nullptr;
  bool quitRequested_ = false;
  std::optional<PixelRect> safeAreaOverride_;
  int targetFrameRate_ = 0;
  bool screenPublished_ = false;
  struct Requests {
    int targetFrameRate;
    bool fullScreen;
    int vsyncCount;
    bool operator==(const Requests&) const = default;
  } applied_{};
};

}  // namespace engine
