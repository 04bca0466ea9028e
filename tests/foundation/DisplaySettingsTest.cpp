/*
 * Adding a component is the event under test throughout: a SettingManager copies stored
 * preferences to Screen, a SafeAreaBounds moves its rectangle's anchors, and a WideScreenResize
 * may change its canvas scaler. No test runs a frame, so each effect must be there when
 * AddComponent returns. Inputs (preferences, screen size, safe area, anchors) therefore have to be
 * set before the component is added. Screen and Preferences are reached through static calls, so
 * the fixture restores the former and switches the latter to memory.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiRect.h"
#include "foundation/SafeAreaBounds.h"
#include "foundation/SettingManager.h"
#include "foundation/WideScreenResize.h"

namespace {

using engine::PixelRect;
using engine::Preferences;
using engine::Screen;
using engine::Vec2;

// A runtime over an empty in-memory preference store; the display is put back afterwards.
struct Display : ::testing::Test {
  engine::Runtime rt;
  // Member initialisers run before the test body, so these hold the values from before the test
  // changed anything.
  int width = Screen::Width(), height = Screen::Height();
  PixelRect safeArea = Screen::SafeArea();
  int frameRate = Screen::TargetFrameRate();
  bool fullScreen = Screen::FullScreen();
  int vsync = Screen::VSyncCount();

  Display() { Preferences::UseInMemory(); }
  ~Display() override {
    Screen::ReportSize(width, height);
    Screen::ReportSafeArea(safeArea);
    Screen::SetTargetFrameRate(frameRate);
    Screen::SetFullScreen(fullScreen);
    Screen::SetVSyncCount(vsync);
  }
  // Display requests unlike every default, so a test sees what the wake applied.
  static void RequestOddDisplay() {
    Screen::SetTargetFrameRate(7);
    Screen::SetFullScreen(false);
    Screen::SetVSyncCount(3);
  }
  static SettingManager* WakeSettingManager() {
    return engine::GameObject::Create("SettingManager")->AddComponent<SettingManager>();
  }
};

TEST_F(Display, WithNothingStoredTheWakeAsksFor120FramesFullScreenAndNoVSync) {
  RequestOddDisplay();
  SettingManager* settings = WakeSettingManager();
  EXPECT_EQ(Screen::TargetFrameRate(), 120);
  EXPECT_TRUE(Screen::FullScreen());
  EXPECT_EQ(Screen::VSyncCount(), 0);
  EXPECT_EQ(settings->FrameRate(), 120);
  EXPECT_FALSE(Preferences::HasKey("FrameRate")) << "reading a default stores nothing";
}

TEST_F(Display, TheWakeAppliesTheStoredSettings) {
  Preferences::SetInt("FrameRate", 90);
  Preferences::SetInt("IsFullScreen", 0);
  Preferences::SetInt("IsVSync", 1);
  RequestOddDisplay();
  WakeSettingManager();
  EXPECT_EQ(Screen::TargetFrameRate(), 90);
  EXPECT_FALSE(Screen::FullScreen());
  EXPECT_EQ(Screen::VSyncCount(), 1);
}

TEST_F(Display, AStoredFrameRateOutsideSixtyTo240ReadsClampedAndTheStoreKeepsIt) {
  SettingManager* settings = WakeSettingManager();
  // Both ends of the range are inclusive. One manager reads all five values, so FrameRate() has to
  // consult the store on each call, not keep what the wake saw. Only the first pair names its
  // type, because a bare {60, 60} takes no part in deducing the list's element type.
  for (auto [stored, reads] : {std::pair{30, 60}, {60, 60}, {240, 240}, {1000, 240}, {-5, 60}}) {
    Preferences::SetInt("FrameRate", stored);
    EXPECT_EQ(settings->FrameRate(), reads) << "stored " << stored;
    EXPECT_EQ(Preferences::GetInt("FrameRate"), stored);
  }
}

TEST_F(Display, OnlyAStoredOneReadsAsTrue) {
  struct Case {
    int stored;
    bool reads;
  };
  SettingManager* settings = WakeSettingManager();
  // 2 and -1 are the telling cases: a plain conversion from integer to bool would turn both into
  // true.
  for (Case c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{-1, false}}) {
    Preferences::SetInt("IsFullScreen", c.stored);
    Preferences::SetInt("IsVSync", c.stored);
    EXPECT_EQ(settings->IsFullScreen(), c.reads) << "IsFullScreen stored as " << c.stored;
    EXPECT_EQ(settings->IsVSync(), c.reads) << "IsVSync stored as " << c.stored;
  }
}

TEST_F(Display, WritingStoresAtOnceAsIntegersAndLeavesTheDisplayAlone) {
  SettingManager* settings = WakeSettingManager();
  // 45 lies below the range that reads are clamped to, which shows that the setter stores the
  // number as given.
  settings->SetFrameRate(45);
  settings->SetIsFullScreen(false);
  settings->SetIsVSync(true);
  EXPECT_EQ(Preferences::GetInt("FrameRate"), 45);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Preferences::GetInt("IsFullScreen", -1), 0);
  EXPECT_EQ(Preferences::GetInt("IsVSync"), 1);
  // These are still the values the wake applied from an empty store.
  EXPECT_EQ(Screen::TargetFrameRate(), 120);
  EXPECT_TRUE(Screen::FullScreen());
  EXPECT_EQ(Screen::VSyncCount(), 0);
}

// Anchors are fractions of the screen, and the safe area is x, y, width, height with y counted up
// from the bottom. With {54, 120, 972, 2100} the limits are 54/1080 = 0.05 and (54 + 972)/1080 =
// 0.95 across, 120/2400 = 0.05 and (120 + 2100 + 41)/2400 = 2261/2400 upwards. On a fully safe
// screen the extra 41 pixels would give 2441/2400, yet the anchor stays at 1.
struct SafeCase {
  const char* what;
  PixelRect safeArea;  // on a 1080 x 2400 screen
  Vec2 anchorMin, anchorMax;
  Vec2 wantMin, wantMax;
};

TEST_F(Display, SafeAreaBoundsClampsTheAnchorsIntoTheSafeAreaWith41PixelsAtTheTop) {
  const SafeCase cases[] = {
      {"a notch 100 px tall: the top anchor reaches 59 px below the top, not 100",
       {0, 0, 1080, 2300},
       {0, 0},
       {1, 1},
       {0, 0},
       {1, 2341.f / 2400}},
      {"the whole screen is safe: stretched anchors stay",
       {0, 0, 1080, 2400},
       {0, 0},
       {1, 1},
       {0, 0},
       {1, 1}},
      {"side and bottom insets pull both corners in",
       {54, 120, 972, 2100},
       {0, 0},
       {1, 1},
       {0.05f, 0.05f},
       {0.95f, 2261.f / 2400}},
      {"anchors already inside stay",
       {54, 120, 972, 2100},
       {0.25f, 0.5f},
       {0.75f, 0.5f},
       {0.25f, 0.5f},
       {0.75f, 0.5f}},
      {"a top bar's anchors move down together",
       {0, 0, 1080, 2000},
       {0, 1},
       {1, 1},
       {0, 2041.f / 2400},
       {1, 2041.f / 2400}},
  };
  Screen::ReportSize(1080, 2400);
  for (const SafeCase& c : cases) {
    Screen::ReportSafeArea(c.safeArea);
    auto* o = engine::GameObject::Create("Header");
    auto* rect = o->AddComponent<engine::UiRect>();
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    auto* bounds = o->AddComponent<SafeAreaBounds>();
    // The component finds the rectangle on its own object; the test never assigns target.
    EXPECT_EQ(bounds->target.Get(), rect) << c.what;
    EXPECT_FLOAT_EQ(rect->anchorMin.x, c.wantMin.x) << c.what;
    EXPECT_FLOAT_EQ(rect->anchorMin.y, c.wantMin.y) << c.what;
    EXPECT_FLOAT_EQ(rect->anchorMax.x, c.wantMax.x) << c.what;
    EXPECT_FLOAT_EQ(rect->anchorMax.y, c.wantMax.y) << c.what;
  }
}

TEST_F(Display, SafeAreaBoundsWithoutARectLeavesItsObjectAlone) {
  auto* o = engine::GameObject::Create("NoRect");
  auto* bounds = o->AddComponent<SafeAreaBounds>();
  EXPECT_FALSE(bounds->target);
  EXPECT_FALSE(o->IsDestroyRequested());
}

TEST_F(Display, WideScreenResizeMatchesHeightOnlyOnScreensWiderThan640By1136) {
  struct Case {
    int width, height;
    float wantMatch;  // the scene set 0.25
  };
  // The comparison is by aspect ratio and is strict. 640/1136 is about 0.5634, so 1080x1920 at
  // 0.5625 just misses it and the equal size keeps 0.25 too, while 1536x2048 at 0.75 switches to
  // 1.
  for (Case c : {Case{1080, 1920, 0.25f}, Case{1536, 2048, 1}, Case{640, 1136, 0.25f},
                 Case{1080, 2400, 0.25f}, Case{1920, 1080, 1}}) {
    Screen::ReportSize(c.width, c.height);
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    // Set before the resize component is added, and different from the 1 it writes, so an
    // untouched scaler can be recognised.
    scaler->matchWidthOrHeight = 0.25f;
    canvas->AddComponent<WideScreenResize>();
    EXPECT_EQ(scaler->matchWidthOrHeight, c.wantMatch) << c.width << "x" << c.height;
  }
}

}  // namespace
