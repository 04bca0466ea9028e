/*
 * Picks the backend and holds the logic both share: the clamped safe area and the exchange with
 * Screen. SyncScreen sends size and safe area out on each call and brings requests back in, using
 * applied_ to tell what has changed since the last one.
 */
#include "engine/platform/Platform.h"

#include <algorithm>

#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {

Platform::Platform(const PlatformSettings& settings) : safeAreaOverride_(settings.safeArea) {
  SetTargetFrameRate(settings.targetFrameRate);
}

std::unique_ptr<Platform> Platform::Create(const PlatformSettings& settings, std::string& error) {
  if (settings.headless) return std::make_unique<HeadlessPlatform>(settings);
  return DesktopPlatform::Create(settings, error);
}

PixelRect Platform::SafeArea() const {
  auto w = static_cast<float>(ScreenSize().width), h = static_cast<float>(ScreenSize().height);
  if (!safeAreaOverride_) return {0, 0, w, h};
  PixelRect r = *safeAreaOverride_;
  float x0 = std::clamp(r.x, 0.f, w), y0 = std::clamp(r.y, 0.f, h);
  // The lower bound x0 keeps the width from going negative. On a 540-wide screen, an override with
  // x 500 and width 100 becomes 500 to 540, a width of 40.
  float x1 = std::clamp(r.x + r.width, x0, w), y1 = std::clamp(r.y + r.height, y0, h);
  return {x0, y0, x1 - x0, y1 - y0};
}

void Platform::SyncScreen() {
  PixelSize size = ScreenSize();
  Screen::ReportSize(size.width, size.height);
  Screen::ReportSafeArea(SafeArea());
  if (!screenPublished_) {
    applied_ = {TargetFrameRate(), FullScreen(), VSync() ? 1 : 0};
    Screen::SetTargetFrameRate(applied_.targetFrameRate);
    Screen::SetFullScreen(applied_.fullScreen);
    Screen::SetVSyncCount(applied_.vsyncCount);
    screenPublished_ = true;
    return;
  }
  Requests wanted{Screen::TargetFrameRate(), Screen::FullScreen(), Screen::VSyncCount()};
  if (wanted == applied_) return;
  // Only changed fields are passed on, so a setting changed directly on the platform is not undone
  // by an old value in Screen.
  if (wanted.targetFrameRate != applied_.targetFrameRate)
    SetTargetFrameRate(wanted.targetFrameRate);
  if (wanted.fullScreen != applied_.fullScreen) SetFullScreen(wanted.fullScreen);
  if (wanted.vsyncCount != applied_.vsyncCount) SetVSync(wanted.vsyncCount > 0);
  // Records what was asked for, not what the platform reports, so a request that had no effect is
  // not repeated on each call.
  applied_ = wanted;
}

}  // namespace engine
