#pragma once
// Put by FocusRequired on each of its controls: when the control on this object loses the
// selection, it becomes the Restrictor's PreviousSelection.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class FocusRequired;

class SelectionHooker : public engine::Behaviour {
 public:
  engine::Ref<FocusRequired> Restrictor;
  // Starts listening to the selectable on this object.
  void Hook();
  const char* TypeName() const override { return "SelectionHooker"; }

 protected:
  void OnDestroy() override;

 private:
  int listener_ = 0;
};
