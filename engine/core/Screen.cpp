/*
 * Holds the display values as plain globals, passed between the platform backend, which reports
 * size and safe area, and the game, which sets the rest.
 */
#include "engine/core/Screen.h"

namespace engine {
namespace {
int width = 1080, height = 1920;
PixelRect safeArea{0, 0, 1080, 1920};
int targetFrameRate = -1;
bool fullScreen = false;
int vSyncCount = 0;
}  // namespace

int Screen::Width() {
  return width;
}
int Screen::Height() {
  return height;
}
PixelRect Screen::SafeArea() {
  return safeArea;
}
int Screen::TargetFrameRate() {
  return targetFrameRate;
}
void Screen::SetTargetFrameRate(int fps) {
  targetFrameRate = fps;
}
bool Screen::FullScreen() {
  return fullScreen;
}
void Screen::SetFullScreen(bool on) {
  fullScreen = on;
}
int Screen::VSyncCount() {
  return vSyncCount;
}
void Screen::SetVSyncCount(int count) {
  vSyncCount = count < 0 ? 0 : count;
}
// Leaves the safe area as it was, so a resize needs ReportSafeArea too.
void Screen::ReportSize(int w, int h) {
  width = w;
  height = h;
}
void Screen::ReportSafeArea(PixelRect area) {
  safeArea = area;
}

}  // namespace engine
