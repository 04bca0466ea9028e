#include "foundation/SelectionHooker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSelectable.h"
#include "foundation/FocusRequired.h"

void SelectionHooker::Hook() {
  auto* control = Owner().GetComponent<engine::UiSelectable>();
  if (!control || listener_) return;
  engine::Ref<SelectionHooker> self(this);
  listener_ = control->AddDeselectListener([self] {
    if (self && self->Restrictor) self->Restrictor->PreviousSelection = &self->Owner();
  });
}

void SelectionHooker::OnDestroy() {
  if (auto* control = Owner().GetComponent<engine::UiSelectable>(); control && listener_)
    control->RemoveDeselectListener(listener_);
}
