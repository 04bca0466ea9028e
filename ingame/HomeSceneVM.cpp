/*
 * Connects the template home screen's widgets to what they do. OnStart gives the screen its model,
 * labels and music. SetEvent wires the buttons, whose handlers open with the click sound and end
 * by leaving through the scene fade, swapping the menu with the settings panel or asking for an ad
 * placement.
 */
#include "ingame/HomeSceneVM.h"

#include <memory>

#include "foundation/ResourceCommon.h"
#include "foundation/SceneTransitionManager.h"
#include "host/audio/AudioManager.h"
#include "ingame/InGameSound.h"
#include "ingame/TemplateText.h"
#include "shell/ads/AdShow.h"
#include "shell/scenes/ShellScenes.h"

namespace {

// An unset button is skipped, so a scene built without one still gets the others wired.
void On(const engine::Ref<engine::UiButton>& button, std::function<void()> action) {
  if (button) button->AddClickListener(std::move(action));
}

void SetText(const engine::Ref<engine::UiLabel>& label, const char* key) {
  if (label) label->SetText(TemplateText::Get(key));
}

}  // namespace

void HomeSceneVM::OnStart() {
  Init(std::make_shared<HomeSceneModel>());
  UpdateUI();
  if (AudioManager* audio = AudioManager::I())
    audio->PlayBGM(HomeMusic, false, AssetLoadType::Builtin);
}

void HomeSceneVM::UpdateUI() {
  SetText(_playText, "play");
  SetText(_settingText, "setting");
  SetText(_quitText, "quit");
  SetText(_mainMenuText, "main_menu");
}

void HomeSceneVM::SetEvent() {
  On(_playBtn, [] {
    InGameSound::Play();
    if (AudioManager* audio = AudioManager::I()) audio->StopBGM();
    SceneTransitionManager::FadeTo(ShellScenes::InGame);
    AdShow::AdLevelChoose();
  });
  On(_settingBtn, [this] {
    InGameSound::Play();
    if (_homePanel) _homePanel->SetActive(false);
    if (_settingsPanel) _settingsPanel->Owner().SetActive(true);
    AdShow::AdWin();
  });
  On(_quitBtn, [] {
    InGameSound::Play();
    AdShow::AdQuit();
  });
  // The labels are fetched again from TemplateText before the menu returns, so it does not come
  // back with the texts fetched before settings opened.
  On(_settingCloseBtn, [this] {
    InGameSound::Play();
    UpdateUI();
    if (_homePanel) _homePanel->SetActive(true);
    if (_settingsPanel) _settingsPanel->Owner().SetActive(false);
    AdShow::AdHome();
  });
  On(_mainMenuBtn, [] {
    InGameSound::Play();
    if (AudioManager* audio = AudioManager::I()) audio->StopBGM();
    SceneTransitionManager::FadeTo(ShellScenes::LoadHome);
  });
}
