#include "foundation/ButtonOn.h"

#include "engine/core/GameObject.h"
#include "foundation/UiSelection.h"

void ButtonOn::OnStart() {
  focusButton = Owner().GetComponent<engine::UiButton>();
}

void ButtonOn::OnClick() {
  UiSelection::Select(nullptr);
  UiSelection::Select(focusButton.Get());
}
