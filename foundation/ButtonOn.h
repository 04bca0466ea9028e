#pragma once
// Gives the selection to the button on its own object: OnClick (wired by the screen) clears
// the current selection, then selects focusButton, found on this object when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"

class ButtonOn : public engine::Behaviour {
 public:
  engine::Ref<engine::UiButton> focusButton;
  void OnClick();
  const char* TypeName() const override { return "ButtonOn"; }

 protected:
  void OnStart() override;
};
