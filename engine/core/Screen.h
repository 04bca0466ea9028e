#pragma once
// The display as the game sees it: size in pixels, safe area, and the settings the game asks
// for (frame rate, full screen, vertical sync). The platform backend reports the size and
// safe area and applies the requested settings at the start of each frame.
namespace engine {

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;  // pixels; x, y from the bottom-left corner
};

class Screen {
 public:
  static int Width();
  static int Height();
  // The area not covered by notches and system bars, in pixels from the bottom-left.
  static PixelRect SafeArea();
  static int TargetFrameRate();  // frames per second; <= 0 means "as fast as possible"
  static void SetTargetFrameRate(int fps);
  static bool FullScreen();
  static void SetFullScreen(bool on);
  static int VSyncCount();  // 0 off, 1 every refresh
  static void SetVSyncCount(int count);

  // Backend side.
  static void ReportSize(int width, int height);
  static void ReportSafeArea(PixelRect area);
};

}  // namespace engine
