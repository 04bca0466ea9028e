#pragma once
// Keeps keyboard and game-pad selection on one screen's controls. When it starts it collects
// every selectable of the scene (inactive ones too), drops those on or under NotSelectables,
// and gives each a SelectionHooker, which records the control losing the selection as
// PreviousSelection. Each frame, when the selection has moved to a control that is not one of
// its own, it selects PreviousSelection again. Disabled, it stops watching and remembers
// InitialSelection (or else the current selection) as PreviousSelection, so the screen comes
// back to it when it is enabled again.
//
// The enabled FocusRequired that was enabled last is Current(): the game limits navigation
// moves to its controls.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UiSelectable.h"

class FocusRequired : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> NotSelectables;
  engine::Ref<engine::GameObject> PreviousSelection;
  engine::Ref<engine::GameObject> InitialSelection;

  // Whether `control` is one of this screen's.
  bool Owns(const engine::UiSelectable& control) const;
  const std::vector<engine::Ref<engine::GameObject>>& Selectables() const { return _selectables; }
  // Selects PreviousSelection (or, before there is one, InitialSelection) now.
  void SelectInitial();
  static FocusRequired* Current();
  const char* TypeName() const override { return "FocusRequired"; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> _selectables;
  bool started_ = false;
};
