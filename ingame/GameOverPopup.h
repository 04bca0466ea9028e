#pragma once
// A one-button popup: when it starts, its retry button is wired to play the active scene again
// and close the popup. Opened by PopupManager::ShowGameOverPopup.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"

class GameOverPopup : public engine::Behaviour {
 public:
  engine::Ref<engine::UiButton> _retryBtn;  // set where the scene is built
  const char* TypeName() const override { return "GameOverPopup"; }

 protected:
  void OnStart() override;
};
