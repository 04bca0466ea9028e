#include "foundation/FocusRequired.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "foundation/SelectionHooker.h"
#include "foundation/UiSelection.h"

namespace {

std::vector<FocusRequired*>& EnabledOnes() {
  static std::vector<FocusRequired*> enabled;
  return enabled;
}

bool Under(const engine::Transform* t, const engine::GameObject* ancestor) {
  for (; t; t = t->Parent())
    if (&t->Owner() == ancestor) return true;
  return false;
}

}  // namespace

FocusRequired* FocusRequired::Current() {
  auto& enabled = EnabledOnes();
  return enabled.empty() ? nullptr : enabled.back();
}

bool FocusRequired::Owns(const engine::UiSelectable& control) const {
  const engine::GameObject* object = &control.Owner();
  return std::any_of(_selectables.begin(), _selectables.end(),
                     [object](const auto& s) { return s.Get() == object; });
}

void FocusRequired::OnStart() {
  started_ = true;
  _selectables.clear();
  for (engine::Transform* root : engine::Runtime::Get().ActiveScene().Roots())
    for (engine::UiSelectable* control :
         root->Owner().GetComponentsInChildren<engine::UiSelectable>(true)) {
      const engine::Transform* t = &control->OwnerTransform();
      if (std::any_of(NotSelectables.begin(), NotSelectables.end(),
                      [t](const auto& excluded) { return excluded && Under(t, excluded.Get()); }))
        continue;
      _selectables.emplace_back(&control->Owner());
      auto* hooker = control->Owner().AddComponent<SelectionHooker>();
      hooker->Restrictor = this;
      hooker->Hook();
    }
}

void FocusRequired::SelectInitial() {
  engine::GameObject* target = PreviousSelection ? PreviousSelection.Get() : InitialSelection.Get();
  if (engine::UiSelectable* control = UiSelection::On(target)) UiSelection::Select(control);
}

void FocusRequired::OnEnable() {
  auto& enabled = EnabledOnes();
  enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
  enabled.push_back(this);
}

void FocusRequired::OnDisable() {
  auto& enabled = EnabledOnes();
  enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
  if (InitialSelection) {
    PreviousSelection = InitialSelection;
  } else if (engine::UiSelectable* current = UiSelection::Selected()) {
    PreviousSelection = &current->Owner();
  }
}

void FocusRequired::OnUpdate() {
  if (!started_) return;
  engine::UiSelectable* current = UiSelection::Selected();
  if (!PreviousSelection || !current || &current->Owner() == PreviousSelection.Get()) return;
  if (!Owns(*current)) UiSelection::Select(UiSelection::On(PreviousSelection.Get()));
}
