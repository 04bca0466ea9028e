#pragma once
// The running UI system's keyboard and game-pad selection, for scene scripts; every call does
// nothing (or answers null) when no UI system runs.
#include "engine/ui/UiSelectable.h"

namespace UiSelection {
engine::UiSelectable* Selected();
void Select(engine::UiSelectable* control);
// The selectable on `object`, or null.
engine::UiSelectable* On(engine::GameObject* object);
}  // namespace UiSelection
