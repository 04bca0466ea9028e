#pragma once
// How the app wants its platform: window size, flags and pacing. Parsed from the command line
// by the app with the helpers below; checked once by Platform::Create.
#include <optional>
#include <string>

#include "engine/core/Screen.h"

namespace engine {

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PlatformSettings {
  bool headless = false;
  std::string title = "Quorbelin";
  PixelSize size{540, 960};  // portrait; the virtual screen size when headless
  bool resizable = true;
  bool fullScreen = false;
  bool vsync = true;
  int targetFrameRate = 60;               // frames per second; 0 = unpaced
  float headlessFrameSeconds = 1 / 60.f;  // fixed frame time of the headless clock (s)
  std::optional<PixelRect> safeArea;  // replaces the platform's own safe area (from bottom-left)
};

// "540x960" -> {540, 960}; nullopt unless both are whole numbers in 1..16384.
std::optional<PixelSize> ParsePixelSize(const std::string& text);
// "x,y,w,h" in whole pixels, x and y from the bottom-left corner -> rect; nullopt unless
// four whole numbers with w, h >= 1 and x, y >= 0.
std::optional<PixelRect> ParsePixelRect(const std::string& text);

}  // namespace engine
