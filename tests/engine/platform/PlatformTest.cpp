/*
 * Checks the parsing of sizes and rectangles, frame pacing, button numbering, the headless
 * platform's clock and screen, and GL drawing read back from an offscreen target. Platforms are
 * made through Platform::Create, which returns null and fills the error string when no window with
 * GL can be had. The headless cases need neither a display nor GL, and the last test skips itself
 * when DISPLAY is unset.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/platform/ControllerButtons.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/GlFramebuffer.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

TEST(PlatformSettings, SizesAndRectsParseOnlyWhenWholeAndInRange) {
  EXPECT_EQ(ParsePixelSize("540x960"), (PixelSize{540, 960}));
  // 540x960x2 shows that trailing text is refused, 99999x10 that there is an upper bound, and the
  // last entry that a leading space is not skipped.
  for (const char* bad : {"", "540", "540x", "x960", "0x960", "540x-1", "540x960x2", "5a0x960",
                          "99999x10", " 540x960"})
    EXPECT_FALSE(ParsePixelSize(bad)) << bad;
  auto rect = ParsePixelRect("0,80,540,800");
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->y, 80);
  EXPECT_EQ(rect->height, 800);
  for (const char* bad : {"0,0,0,10", "-1,0,5,5", "1,2,3", "1,2,3,4,5", "a,b,c,d"})
    EXPECT_FALSE(ParsePixelRect(bad)) << bad;
}

TEST(FramePacer, SpacesFramesEvenlyAndRestartsAfterALongStall) {
  FramePacer pacer;
  const int Fps = 50;  // 20 ms
  // Frames fall due at 1.000, 1.020, 1.040 and 1.060 whenever the calls come. Had the late call at
  // 1.045 shifted that rhythm, the one at 1.050 would wait 15 ms instead of 10.
  EXPECT_EQ(pacer.Delay(1.000, Fps), 0);
  EXPECT_NEAR(pacer.Delay(1.005, Fps), 0.015, 1e-9);  // frame took 5 ms: wait the rest
  EXPECT_NEAR(pacer.Delay(1.045, Fps), 0, 1e-9);      // 5 ms late: go at once, keep rhythm
  EXPECT_NEAR(pacer.Delay(1.050, Fps), 0.010, 1e-9);
  // The rhythm restarts here: the next frame is due at 2.020, so the call at 2.001 waits 19 ms.
  EXPECT_EQ(pacer.Delay(2.000, Fps), 0);  // a stall: no burst of catch-up frames
  EXPECT_NEAR(pacer.Delay(2.001, Fps), 0.019, 1e-9);
  EXPECT_EQ(pacer.Delay(2.002, 0), 0) << "0 fps is unpaced";
}

TEST(ControllerButtons, JoystickNumbersGiveTheFaceButtonsSixteenToNineteen) {
  struct Case {
    ControllerButton button;
    int number;
  };
  for (Case c : {Case{ControllerButton::South, 16}, Case{ControllerButton::East, 17},
                 Case{ControllerButton::West, 18}, Case{ControllerButton::North, 19},
                 Case{ControllerButton::Start, 9}, Case{ControllerButton::Back, 10},
                 Case{ControllerButton::DPadUp, 0}, Case{ControllerButton::LeftShoulder, 4}})
    EXPECT_EQ(JoystickButtonNumber(static_cast<int>(c.button)), c.number);
  EXPECT_EQ(JoystickButtonNumber(-1), -1);
  EXPECT_EQ(JoystickButtonNumber(21), -1);
  std::set<int> seen;
  // Insert reports false for a number already in the set, so two buttons that both mapped to -1
  // would fail here as well.
  for (int b = 0; b <= static_cast<int>(ControllerButton::Touchpad); ++b)
    EXPECT_TRUE(seen.insert(JoystickButtonNumber(b)).second) << "two buttons share a number";
}

TEST(HeadlessPlatform, KeepsAFixedClockAVirtualScreenAndAClampedSafeArea) {
  PlatformSettings settings;
  settings.headless = true;
  settings.size = {1080, 1920};
  settings.headlessFrameSeconds = 0.02f;
  std::string error;
  std::unique_ptr<Platform> platform = Platform::Create(settings, error);
  ASSERT_TRUE(platform);
  EXPECT_FALSE(platform->HasGraphics());
  EXPECT_EQ(platform->ScreenSize(), (PixelSize{1080, 1920}));
  // Present advances the clock by headlessFrameSeconds, not by real time: 50 x 0.02 s = 1 s.
  for (int i = 0; i < 50; ++i) platform->Present();
  EXPECT_NEAR(platform->Now(), 1.0, 1e-6);

  PixelRect whole = platform->SafeArea();
  EXPECT_EQ(whole.width, 1080);
  EXPECT_EQ(whole.height, 1920);
  // From x = 40 only 1040 of the 1080 pixels remain, so the width of 2000 is cut; 100 + 1700 stays
  // within 1920, so the height is kept.
  platform->SetSafeAreaOverride(PixelRect{40, 100, 2000, 1700});
  PixelRect clamped = platform->SafeArea();
  EXPECT_EQ(clamped.x, 40);
  EXPECT_EQ(clamped.width, 1040);
  EXPECT_EQ(clamped.height, 1700);
  EXPECT_FALSE(platform->SaveScreenshot("/tmp/never.png"));
}

TEST(HeadlessPlatform, SyncScreenPublishesItsSettingsFirstThenAppliesRequests) {
  PlatformSettings settings;
  settings.headless = true;
  settings.targetFrameRate = 30;
  settings.vsync = false;
  std::string error;
  auto platform = Platform::Create(settings, error);
  // The first sync writes the platform's own settings into the global Screen state; the second
  // goes the other way and takes over what was requested in between.
  platform->SyncScreen();
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_EQ(Screen::TargetFrameRate(), 30);
  EXPECT_EQ(Screen::VSyncCount(), 0);
  Screen::SetTargetFrameRate(60);
  Screen::SetFullScreen(true);
  Screen::SetVSyncCount(1);
  platform->SyncScreen();
  EXPECT_EQ(platform->TargetFrameRate(), 60);
  EXPECT_TRUE(platform->FullScreen());
  EXPECT_TRUE(platform->VSync());
}

TEST(OffscreenGl, AContextAndFramebufferReadBackWithTheTopRowFirst) {
  std::string error;
  auto context = GlContext::Create(error);
  ASSERT_TRUE(context) << error;
  auto target = GlFramebuffer::Create({8, 4});
  ASSERT_TRUE(target);
  target->Bind();
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 2, 8, 2);  // GL's upper half
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  Image image = target->ReadPixels();
  // Row 0 is the top of the image, so it must be red although GL counts rows from the bottom;
  // without the flip it would be blue.
  EXPECT_EQ(image.At(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(7, 3), (Rgba8{0, 0, 255, 255}));
  std::string path = (std::filesystem::temp_directory_path() / "quorbelin_readback.png").string();
  EXPECT_TRUE(image.SavePng(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
}

TEST(DesktopWindow, WithoutGlTheErrorNamesWhatWasTriedAndPointsAtHeadless) {
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  // Copied, because setenv may invalidate the string that getenv pointed to.
  std::string saved = previous ? previous : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string error;
  auto platform = Platform::Create(PlatformSettings{}, error);
  // Restored before the checks so that later tests see the caller's driver; a variable that was
  // not set is removed again, not left empty.
  if (previous)
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
  EXPECT_FALSE(platform);
  EXPECT_NE(error.find("OpenGL ES 3"), std::string::npos) << error;
  EXPECT_NE(error.find("dummy"), std::string::npos) << error;
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

TEST(DesktopWindow, OpensAPortraitWindowPresentsAndWritesAScreenshot) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the xvfb-run test covers this)";
  PlatformSettings settings;
  settings.size = {270, 480};
  settings.vsync = false;
  std::string error;
  auto platform = Platform::Create(settings, error);
  ASSERT_TRUE(platform) << error;
  EXPECT_TRUE(platform->HasGraphics());
  EXPECT_EQ(platform->ScreenSize(), (PixelSize{270, 480}));
  platform->PumpEvents();
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  std::string path = (std::filesystem::temp_directory_path() / "quorbelin_window.png").string();
  // Taken before Present, since the content of the back buffer is undefined after a swap.
  EXPECT_TRUE(platform->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
  platform->Present();
  EXPECT_FALSE(platform->QuitRequested());
}

}  // namespace
}  // namespace engine
