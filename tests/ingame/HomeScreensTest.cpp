// The template home and settings screens in the real "Home" scene: the selection they open
// on, the step controls at both ends and what each change does to the running game and the
// store, the language switch, and the way back to the shell.
#include "engine/core/Screen.h"
#include "engine/ui/UiSystem.h"
#include "foundation/SettingManager.h"
#include "host/audio/AudioManager.h"
#include "host/audio/SoundLevels.h"
#include "ingame/DeletePanel.h"
#include "ingame/HomeSceneVM.h"
#include "ingame/SettingsPanel.h"
#include "masterdata/LanguageManager.h"
#include "tests/ingame/GameSceneFixture.h"

namespace ingame_test {
namespace {

// Runs the real Home scene with a UiSystem owned by the test, so moves, submits and clicks come
// from test code. The constructor loads the scene and finds its view model; the tests then press
// that object's buttons and read back the label texts, the selection, the stored settings and
// engine::Screen. Three tests open the settings through Settings(), while the first walks there by
// navigation. Opening or closing a screen is followed by a short Run before the result is checked.
class HomeScreensTest : public GameSceneFixture {
 protected:
  HomeScreensTest() {
    ui.SetReadsInput(false);
    // Registered before the scene loads, so the system is already there when the home screen
    // chooses its opening selection.
    runtime.AddSystem(&ui);
    Play(0, "Home");
    Run(0.1);
    home = engine::GameObject::FindComponent<HomeSceneVM>();
  }
  ~HomeScreensTest() override {
    // The scene's objects go while the UI system is still registered. The system must then be
    // removed here, because ui is destroyed before the inherited runtime, which would otherwise
    // keep a dangling pointer.
    runtime.DestroyAllObjects();
    runtime.RemoveSystem(&ui);
  }
  // Gives an empty string when nothing is selected, so a lost selection fails the comparison
  // instead of dereferencing null.
  std::string Selected() const { return ui.Selected() ? ui.Selected()->Owner().Name() : ""; }
  // Needs a non-null home. The returned panel belongs to the scene, so the reference is good only
  // while that scene is loaded.
  SettingsPanel& Settings() {
    home->_settingBtn->Click();
    Run(0.1);
    return *home->_settingsPanel;
  }

  engine::UiSystem ui;
  HomeSceneVM* home = nullptr;
};

TEST_F(HomeScreensTest, TheMenuOpensOnPlayAndTheSettingsOnFullScreenAndBack) {
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Selected(), "Play");
  EXPECT_EQ(home->_playText->Text(), "プレイ");
  ui.Navigate(engine::NavDirection::Down);
  EXPECT_EQ(Selected(), "Setting");
  ui.Submit();
  Run(0.1);
  EXPECT_FALSE(home->_homePanel->ActiveSelf());
  EXPECT_TRUE(home->_settingsPanel->Owner().ActiveSelf());
  EXPECT_EQ(ui.Selected(), home->_settingsPanel->_fullscreenCenterBtn.Get());
  // Repeated moves down must end on Close without wrapping or leaving the panel; the submit below
  // relies on this to get back to the menu.
  for (int i = 0; i < 12; ++i) ui.Navigate(engine::NavDirection::Down);
  EXPECT_EQ(Selected(), "Close") << "moves stay on the settings screen";
  ui.Submit();
  Run(0.1);
  EXPECT_TRUE(home->_homePanel->ActiveSelf());
  EXPECT_EQ(Selected(), "Play");
}

TEST_F(HomeScreensTest, VolumeAndFrameRateStepWithinTheirEndsAndApply) {
  SettingsPanel& settings = Settings();
  struct Case {
    float stored;
    // A pointer to member lets the table name a button without a panel at hand; settings.*c.button
    // then picks that panel's own button.
    engine::Ref<engine::UiButton> SettingsPanel::*button;
    const char* shows;
    // One click moves the level by a tenth and stops at 0 and 1: 0.7 becomes 0.8 with next, while
    // 1.0 stays 1.0. The centre button steps up like next.
    float after;
  } volumes[] = {{1.0f, &SettingsPanel::_volumeNextBtn, "100%", 1.0f},
                 {0.0f, &SettingsPanel::_volumePrevBtn, "0%", 0.0f},
                 {0.7f, &SettingsPanel::_volumeNextBtn, "80%", 0.8f},
                 {0.7f, &SettingsPanel::_volumeCenterBtn, "80%", 0.8f},
                 {0.3f, &SettingsPanel::_volumePrevBtn, "20%", 0.2f}};
  for (const Case& c : volumes) {
    // Only the effect level is seeded. In the last row the music level still holds 0.8 from the
    // row before, so reading 0.2 shows that the click wrote both.
    SoundLevels::Write(SoundLevels::EffectLevelKey, c.stored);
    (settings.*c.button)->Click();
    EXPECT_EQ(settings._volumeText->Text(), c.shows) << c.stored;
    EXPECT_FLOAT_EQ(SoundLevels::Read(SoundLevels::EffectLevelKey), c.after);
    EXPECT_FLOAT_EQ(SoundLevels::Read(SoundLevels::MusicLevelKey), c.after) << "both levels";
  }
  struct Rate {
    int stored;
    engine::Ref<engine::UiButton> SettingsPanel::*button;
    // Steps are 10 within 60 to 240, so 120 becomes 130 or 110 and both ends stay put.
    int after;
  } rates[] = {{240, &SettingsPanel::_frameRateNextBtn, 240},
               {60, &SettingsPanel::_frameRatePrevBtn, 60},
               {120, &SettingsPanel::_frameRateCenterBtn, 130},
               {120, &SettingsPanel::_frameRatePrevBtn, 110}};
  for (const Rate& r : rates) {
    // Set while the panel is already open, so the click has to start from the stored rate and not
    // from one remembered at opening.
    SettingManager::I()->SetFrameRate(r.stored);
    (settings.*r.button)->Click();
    EXPECT_EQ(SettingManager::I()->FrameRate(), r.after) << r.stored;
    EXPECT_EQ(settings._frameRateText->Text(), std::to_string(r.after));
    EXPECT_EQ(engine::Screen::TargetFrameRate(), r.after) << "applied to the window";
  }
}

TEST_F(HomeScreensTest, FullScreenVSyncAndLanguageToggleAndApply) {
  SettingsPanel& settings = Settings();
  // A known start makes the first click turn full screen on, whatever the default is.
  SettingManager::I()->SetIsFullScreen(false);
  settings._fullscreenNextBtn->Click();
  EXPECT_EQ(ui.Selected(), settings._fullscreenNextBtn.Get()) << "a click keeps the focus there";
  EXPECT_TRUE(SettingManager::I()->IsFullScreen());
  EXPECT_TRUE(engine::Screen::FullScreen());
  settings._fullscreenPrevBtn->Click();
  EXPECT_FALSE(engine::Screen::FullScreen());
  EXPECT_EQ(settings._fullscreenText->Text(), "オフ");
  settings._vsyncCenterBtn->Click();
  EXPECT_EQ(engine::Screen::VSyncCount(), 1);

  // The checks below depend on starting in Japanese, so the test stops here if that does not hold.
  ASSERT_EQ(LanguageManager::I()->CurrentLanguage(), "jp");
  settings._languageNextBtn->Click();
  EXPECT_EQ(LanguageManager::I()->CurrentLanguage(), "en");
  EXPECT_EQ(settings._languageText->Text(), "English");
  // The full-screen row was not clicked again: switching the language alone turns its text from オフ
  // to Off.
  EXPECT_EQ(settings._fullscreenText->Text(), "Off");
  settings._languagePrevBtn->Click();
  EXPECT_EQ(LanguageManager::I()->CurrentLanguage(), "jp") << "the direction does not matter";
}

TEST_F(HomeScreensTest, TheDeleteEntryAsksAndNoComesBackToTheSettings) {
  SettingsPanel& settings = Settings();
  settings._deleteDataButton->Click();
  Run(0.1);
  EXPECT_FALSE(settings.Owner().ActiveSelf());
  ASSERT_TRUE(settings._deletePanel->Owner().ActiveSelf());
  EXPECT_EQ(ui.Selected(), settings._deletePanel->_noButton.Get()) << "the safe answer first";
  settings._deletePanel->_noButton->Click();
  Run(0.1);
  EXPECT_TRUE(settings.Owner().ActiveSelf());
}

TEST_F(HomeScreensTest, TheSoundAndDisplayManagersRunHereAsInEveryScene) {
  EXPECT_NE(AudioManager::I(), nullptr);
  EXPECT_NE(SettingManager::I(), nullptr);
}

TEST_F(HomeScreensTest, TheMainMenuButtonLeadsBackToTheShell) {
  home->_mainMenuBtn->Click();
  EXPECT_TRUE(RunUntil([this] { return Scene() == "LoadHomeScene"; }, 0.8));
}

}  // namespace
}  // namespace ingame_test
