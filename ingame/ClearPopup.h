#pragma once
// A one-button popup: when it starts, its next button is wired to play the active scene again
// and close the popup. Opened by PopupManager::ShowClearPopup.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"

class ClearPopup : public engine::Behaviour {
 public:
  engine::Ref<engine::UiButton> _nextBtn;  // set where the scene is built
  const char* TypeName() const override { return "ClearPopup"; }

 protected:
  void OnStart() override;
};
