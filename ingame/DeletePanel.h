#pragma once
// The confirmation before the stage progress is erased. Show(closeAction) writes its texts,
// arms yes (sound, the default progress record written at once, then the template "Home"
// scene through the fade) and no (sound, closeAction, then the panel closes), and opens it.
// Each Show adds its listeners again, so answering after two Shows runs each action twice.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"

class DeletePanel : public engine::Behaviour {
 public:
  // Scene references, assigned where the scene is built.
  engine::Ref<engine::UiLabel> _titleText, _descriptionText;
  engine::Ref<engine::UiButton> _yesButton, _noButton;
  engine::Ref<engine::UiLabel> _yesButtonText, _noButtonText;

  void Show(std::function<void()> closeAction);

  const char* TypeName() const override { return "DeletePanel"; }
};
