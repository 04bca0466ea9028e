#pragma once
// The script of the debug sheet's root object. It has no behaviour of its own: the sheet's
// widgets carry everything it shows.
#include "engine/core/Behaviour.h"

class DebugSheetController
    : public engine::CopyableComponent<DebugSheetController, engine::Behaviour> {
 public:
  const char* TypeName() const override { return "DebugSheetController"; }
};
