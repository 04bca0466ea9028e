#pragma once
// Opens the scene's two popups by activating their objects. The game itself never calls it.
#include "engine/core/Object.h"
#include "foundation/SceneSingleton.h"
#include "ingame/ClearPopup.h"
#include "ingame/GameOverPopup.h"

class PopupManager : public SceneSingleton<PopupManager> {
 public:
  engine::Ref<ClearPopup> _clearPopup;        // set where the scene is built
  engine::Ref<GameOverPopup> _gameOverPopup;  // set where the scene is built

  void ShowClearPopup() {
    if (_clearPopup) _clearPopup->Owner().SetActive(true);
  }
  void ShowGameOverPopup() {
    if (_gameOverPopup) _gameOverPopup->Owner().SetActive(true);
  }

  const char* TypeName() const override { return "PopupManager"; }
};
