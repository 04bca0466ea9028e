#pragma once
// The template home screen: play (fades to "InGame"), settings (the settings screen in place
// of the menu), quit (the host's quit flow) and the way back to the shell's main screen
// ("LoadHomeScene" through the fade). When it starts it builds its empty model, sets the
// labels from the texts "play", "setting" and "quit" and plays the music "Home" once.
#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "foundation/VM.h"
#include "ingame/HomeSceneModel.h"
#include "ingame/SettingsPanel.h"

class HomeSceneVM : public Shared::MVVM::VM<HomeSceneModel> {
 public:
  static constexpr const char* HomeMusic = "Home";

  engine::Ref<engine::UiButton> _playBtn, _settingBtn, _quitBtn, _settingCloseBtn;
  engine::Ref<engine::UiButton> _mainMenuBtn;  // back to the shell's main screen
  engine::Ref<SettingsPanel> _settingsPanel;
  engine::Ref<engine::GameObject> _homePanel;
  engine::Ref<engine::UiLabel> _playText, _settingText, _quitText, _mainMenuText;

  void UpdateUI();
  const char* TypeName() const override { return "HomeSceneVM"; }

 protected:
  void OnStart() override;
  void SetEvent() override;
};
