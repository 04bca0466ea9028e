/*
 * Binds the panel's buttons to the display, language and sound settings and shows their current
 * values. A click changes the value through its keeper, hands it to the engine where the setting
 * needs that, plays the click sound and redraws the labels. The panel holds no copy of a value:
 * UpdateUI reads them again from the keepers. OnStart has to run before the buttons respond.
 */
#include "ingame/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "foundation/SceneTransitionManager.h"
#include "foundation/SettingManager.h"
#include "foundation/UiSelection.h"
#include "host/audio/AudioManager.h"
#include "host/audio/SoundLevels.h"
#include "ingame/DeletePanel.h"
#include "ingame/InGameSound.h"
#include "ingame/TemplateText.h"
#include "masterdata/LanguageManager.h"
#include "shell/ads/AdShow.h"
#include "shell/scenes/ShellScenes.h"

namespace {

// A button the scene leaves unassigned is passed over, so a layout may do without some of the
// controls.
void On(const engine::Ref<engine::UiButton>& button, std::function<void()> action) {
  if (button) button->AddClickListener(std::move(action));
}

void SetText(const engine::Ref<engine::UiLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string OnOff(bool on) {
  return TemplateText::Get(on ? "on" : "off");
}

// The display settings keeper; every game scene runs one (a bare scene gets its own).
SettingManager& Settings() {
  if (SettingManager* settings = SettingManager::I()) return *settings;
  return *engine::GameObject::Create("SettingManager")->AddComponent<SettingManager>();
}

// The code returned here is also the text key under which UpdateUI looks up the language's name.
std::string CurrentLanguage() {
  LanguageManager* language = LanguageManager::I();
  return language ? language->CurrentLanguage() : "jp";
}

}  // namespace

void SettingsPanel::OnStart() {
  // These settings have two states, so previous, next and centre all do the same toggle. The list
  // holds pointers to the members, which saves copying the references.
  for (auto* button : {&_fullscreenPrevBtn, &_fullscreenNextBtn, &_fullscreenCenterBtn})
    On(*button, [this] { ToggleFullscreen(); });
  for (auto* button : {&_languagePrevBtn, &_languageNextBtn, &_languageCenterBtn})
    On(*button, [this] { ChangeLanguage(); });
  On(_volumePrevBtn, [this] { ChangeVolume(-VolumeStep); });
  On(_volumeNextBtn, [this] { ChangeVolume(VolumeStep); });
  // The centre button is a second step up. At 100 the clamp in ChangeVolume holds it there; it
  // does not wrap round to 0.
  On(_volumeCenterBtn, [this] { ChangeVolume(VolumeStep); });
  On(_frameRatePrevBtn, [this] { ChangeFrameRate(-FrameRateStep); });
  On(_frameRateNextBtn, [this] { ChangeFrameRate(FrameRateStep); });
  On(_frameRateCenterBtn, [this] { ChangeFrameRate(FrameRateStep); });
  for (auto* button : {&_vsyncPrevBtn, &_vsyncNextBtn, &_vsyncCenterBtn})
    On(*button, [this] { ToggleVSync(); });
  On(_deleteDataButton, [this] {
    Owner().SetActive(false);
    // The callback may run after this panel has been destroyed, so it holds a checked reference
    // and not a bare this.
    engine::Ref<SettingsPanel> self(this);
    if (_deletePanel)
      _deletePanel->Show([self] {
        if (self) self->Owner().SetActive(true);
      });
    InGameSound::Play();
  });
  // Fills the labels for the first time; after this each handler refreshes them itself.
  UpdateUI();
  UiSelection::Select(_fullscreenCenterBtn.Get());
}

int SettingsPanel::VolumePercent() {
  // Rounded because a level such as 0.7 is not exact as a float: a product just under 70 would be
  // cut to 69, and the next step would start from there. The effect level stands for both, as
  // ChangeVolume gives effects and music the same value.
  return static_cast<int>(std::lround(SoundLevels::Read(SoundLevels::EffectLevelKey) * 100));
}

// Titles are set again along with the values, since a language change affects them all.
void SettingsPanel::UpdateUI() {
  SetText(_fullscreenTitleText, TemplateText::Get("fullscreen_title"));
  SetText(_languageTitleText, TemplateText::Get("language_title"));
  SetText(_volumeTitleText, TemplateText::Get("volume_title"));
  SetText(_frameRateTitleText, TemplateText::Get("frame_rate_title"));
  SetText(_vsyncTitleText, TemplateText::Get("vsync_title"));
  SetText(_closeText, TemplateText::Get("close"));
  SetText(_titleText, TemplateText::Get("setting"));
  SetText(_deleteDataText, TemplateText::Get("delete_title"));
  SettingManager& settings = Settings();
  SetText(_fullscreenText, OnOff(settings.IsFullScreen()));
  SetText(_vsyncText, OnOff(settings.IsVSync()));
  SetText(_languageText, TemplateText::Get(CurrentLanguage()));
  SetText(_volumeText, TemplateText::Format("{0}%", std::to_string(VolumePercent())));
  SetText(_frameRateText, TemplateText::Format("{0}", std::to_string(settings.FrameRate())));
}

void SettingsPanel::ToggleFullscreen() {
  SettingManager& settings = Settings();
  settings.SetIsFullScreen(!settings.IsFullScreen());
  // Uses the value read back from the keeper, so the screen follows what is stored. The frame rate
  // and vsync handlers do the same.
  engine::Screen::SetFullScreen(settings.IsFullScreen());
  InGameSound::Play();
  UpdateUI();
}

void SettingsPanel::ChangeLanguage() {
  // Any language other than "jp" switches to "jp". Without a manager the language stays as it is,
  // but the click still sounds and the labels are redrawn.
  if (LanguageManager* language = LanguageManager::I())
    language->SetLanguage(language->CurrentLanguage() == "jp" ? "en" : "jp");
  InGameSound::Play();
  UpdateUI();
}

void SettingsPanel::ChangeVolume(int change) {
  // With a change of 10, 95 goes to 100 and 5 with -10 goes to 0, so the ends can be reached from
  // any starting value.
  const int percent = std::clamp(VolumePercent() + change, 0, 100);
  engine::LogLine(engine::LogLevel::Info) << percent;
  const float volume = static_cast<float>(percent) / 100.0f;
  engine::LogLine(engine::LogLevel::Info) << volume;
  if (AudioManager* audio = AudioManager::I()) {
    audio->SetSEVolume(volume);
    audio->SetBgmVolume(volume);
  } else {
    // Without an audio manager the levels are written directly. Apply takes no arguments, so both
    // have to be stored before it is called.
    SoundLevels::Write(SoundLevels::EffectLevelKey, volume);
    SoundLevels::Write(SoundLevels::MusicLevelKey, volume);
    SoundLevels::Apply();
  }
  UpdateUI();
  // Played last, unlike in the frame rate and vsync handlers, so that the click comes once the new
  // level is in place.
  InGameSound::Play();
}

void SettingsPanel::ChangeFrameRate(int change) {
  InGameSound::Play();
  SettingManager& settings = Settings();
  // Clamped before storing, so a step that would pass a limit lands on it and the keeper is not
  // handed a rate outside the range.
  settings.SetFrameRate(std::clamp(settings.FrameRate() + change, SettingManager::MinFrameRate,
                                   SettingManager::MaxFrameRate));
  engine::Screen::SetTargetFrameRate(settings.FrameRate());
  UpdateUI();
}

void SettingsPanel::ToggleVSync() {
  InGameSound::Play();
  SettingManager& settings = Settings();
  settings.SetIsVSync(!settings.IsVSync());
  // The screen takes a count where the setting is a flag: on becomes 1, off becomes 0.
  engine::Screen::SetVSyncCount(settings.IsVSync() ? 1 : 0);
  UpdateUI();
}

void SettingsPanel::BackMenu() {
  // The ad call comes before the fade, while this scene has not yet begun to give way to the
  // loading scene.
  AdShow::AdInGame();
  SceneTransitionManager::FadeTo(ShellScenes::Loading);
}
