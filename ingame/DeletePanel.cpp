/*
 * Writes the texts, arms the two answers and only then activates the panel. A label or button that
 * is not set is skipped, and the rest still works.
 */
#include "ingame/DeletePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/SceneTransitionManager.h"
#include "ingame/InGameSound.h"
#include "ingame/TemplateText.h"
#include "persistence/SaveDataManager.h"
#include "shell/scenes/ShellScenes.h"

namespace {

void SetText(const engine::Ref<engine::UiLabel>& label, const std::string& key) {
  if (label) label->SetText(TemplateText::Get(key));
}

}  // namespace

void DeletePanel::Show(std::function<void()> closeAction) {
  SetText(_titleText, "delete_title");
  SetText(_descriptionText, "delete_description");
  SetText(_yesButtonText, "yes");
  SetText(_noButtonText, "no");
  if (_yesButton)
    _yesButton->AddClickListener([] {
      InGameSound::Play();
      // The record is reset before the move to Home is requested. With no store running, the move
      // still happens.
      if (SaveDataManager* progress = SaveDataManager::I()) progress->DeleteData();
      SceneTransitionManager::FadeTo(ShellScenes::Home);
    });
  if (_noButton) {
    // Tested after closeAction has run, since that callback may itself have removed the panel.
    engine::Ref<engine::GameObject> panel = &Owner();
    _noButton->AddClickListener([closeAction, panel] {
      InGameSound::Play();
      if (closeAction) closeAction();
      if (panel) panel->SetActive(false);
    });
  }
  Owner().SetActive(true);
}
