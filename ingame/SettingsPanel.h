#pragma once
// The template settings screen: five step controls (full screen, language, volume, frame rate,
// vertical sync), each a title, a previous, a next and a centre button and a value label, and
// the data-deletion entry. Every change is stored at once and applied to the running game:
// the window (full screen, target frame rate, sync count), the template texts, and both sound
// players' levels (SoundLevels). Volume moves in steps of 10 % within 0..100 %, the frame rate
// in steps of 10 within 60..240. When it starts it gives the selection to the full-screen
// centre button.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"

class DeletePanel;

class SettingsPanel : public engine::Behaviour {
 public:
  static constexpr int VolumeStep = 10;     // percent
  static constexpr int FrameRateStep = 10;  // frames per second

  engine::Ref<engine::UiLabel> _fullscreenTitleText;
  engine::Ref<engine::UiButton> _fullscreenPrevBtn, _fullscreenNextBtn, _fullscreenCenterBtn;
  engine::Ref<engine::UiLabel> _fullscreenText;
  engine::Ref<engine::UiLabel> _languageTitleText;
  engine::Ref<engine::UiButton> _languagePrevBtn, _languageNextBtn, _languageCenterBtn;
  engine::Ref<engine::UiLabel> _languageText;
  engine::Ref<engine::UiLabel> _volumeTitleText;
  engine::Ref<engine::UiButton> _volumePrevBtn, _volumeNextBtn, _volumeCenterBtn;
  engine::Ref<engine::UiLabel> _volumeText;
  engine::Ref<engine::UiLabel> _frameRateTitleText;
  engine::Ref<engine::UiButton> _frameRatePrevBtn, _frameRateNextBtn, _frameRateCenterBtn;
  engine::Ref<engine::UiLabel> _frameRateText;
  engine::Ref<engine::UiLabel> _vsyncTitleText;
  engine::Ref<engine::UiButton> _vsyncPrevBtn, _vsyncNextBtn, _vsyncCenterBtn;
  engine::Ref<engine::UiLabel> _vsyncText;
  engine::Ref<engine::UiLabel> _closeText;
  engine::Ref<engine::UiButton> _deleteDataButton;
  engine::Ref<DeletePanel> _deletePanel;
  engine::Ref<engine::UiLabel> _deleteDataText;
  engine::Ref<engine::UiLabel> _titleText;  // the screen's title: the text "setting"

  void UpdateUI();
  void ToggleFullscreen();
  void ChangeLanguage();
  // `change` in percent.
  void ChangeVolume(int change);
  void ChangeFrameRate(int change);
  void ToggleVSync();
  // For a control of the asset: the in-game placement, then "Loading" through the fade.
  void BackMenu();
  // The effect volume in whole percent (rounded: 0.7 reads 70, not 69).
  static int VolumePercent();
  const char* TypeName() const override { return "SettingsPanel"; }

 protected:
  void OnStart() override;
};
