#pragma once
// The template's clear panel, opened when a body part reaches the goal: a thank-you title, the
// stored fail count in the "sorry_count" text ({0}), and a home button. Show() fades the panel
// in over 1 s and plays "Sounds/Quorbelin". Home goes to the template "Home" scene through the
// fade: the button sends the home ad placement first; Space or pad button 16 (while the panel
// is active) go without it. Each Show adds its listener and key watch again.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"

class ClearPanel : public engine::Behaviour {
 public:
  static constexpr float FadeSeconds = 1;

  // Scene references, assigned where the scene is built.
  engine::Ref<engine::UiLabel> _clearText;
  engine::Ref<engine::UiLabel> _sorryCountText;
  engine::Ref<engine::AlphaGroup> _clearPopupCanvasGroup;
  engine::Ref<engine::UiButton> _homeButton;

  void Show();

  const char* TypeName() const override { return "ClearPanel"; }

 private:
  static void GoHome();
};
