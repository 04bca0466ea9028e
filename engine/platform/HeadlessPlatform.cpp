/*
 * Stands in for a real device with stored values: the settings seed the size, flags and frame
 * time, and time moves only with the count of Present calls, so 120 frames of 1/60 s read as about
 * 2 s.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <cassert>

#include "engine/core/Log.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(const PlatformSettings& settings)
    : Platform(settings),
      size_(settings.size),
      frameSeconds_(settings.headlessFrameSeconds),
      fullScreen_(settings.fullScreen),
      vsync_(settings.vsync) {
  assert(frameSeconds_ > 0 && "the headless frame time must be positive");
  assert(size_.width > 0 && size_.height > 0 && "the virtual screen must have an area");
}

void HeadlessPlatform::SetScreenSize(PixelSize size) {
  assert(size.width > 0 && size.height > 0 && "the virtual screen must have an area");
  // Stored before the sink is told, so a listener that asks for ScreenSize() already gets the new
  // size.
  size_ = size;
  if (Sink()) Sink()->OnWindowResized(size.width, size.height);
}

bool HeadlessPlatform::SaveScreenshot(const std::string& path) {
  Log::Warning("screenshot " + path + " not written: the headless platform draws nothing");
  return false;
}

}  // namespace engine
