#pragma once
// Keyboard and game-pad navigation of the screens (the arrows and the d-pad move, Return and
// the pad's submit press, as the UI system does; Space presses too). One per run, on the
// persistent managers.
//
// The shell panel on top (UIManager::TopPanel) holds the selection when it takes navigation:
// moves stay among its controls, its first control (firstSelection, else its first usable one)
// is selected when it comes on top, and the control it had is selected again when a dialog
// above it closes. Under a panel that does not take navigation (the in-game HUD) nothing is
// selected and Space is left to the stage. Without a shell panel, the current FocusRequired
// screen holds it the same way.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiSelectable.h"
#include "foundation/FocusRequired.h"
#include "shell/BasePanel.h"

class NavigationFocus : public engine::Behaviour {
 public:
  static constexpr const char* SpaceKey = "Space";
  // The control a panel selects first.
  static engine::UiSelectable* FirstOf(const BasePanel& panel);
  const char* TypeName() const override { return "NavigationFocus"; }

 protected:
  void OnUpdate() override;

 private:
  void FollowPanel(BasePanel* top);
  void FollowScreen(FocusRequired* screen);
  engine::UiSelectable* Remembered(const BasePanel* panel);

  engine::Ref<BasePanel> top_;
  engine::Ref<FocusRequired> screen_;
  bool panelMode_ = false;  // a shell panel held the selection last frame
  std::vector<std::pair<engine::Ref<BasePanel>, engine::Ref<engine::UiSelectable>>> remembered_;
};
