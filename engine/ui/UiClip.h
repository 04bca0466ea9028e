#pragma once
// Clips the drawing and the hit tests of this object's subtree to its rectangle (the
// screen-aligned bounds of it when rotated). A scroll view's viewport carries one.
#include "engine/core/Component.h"

namespace engine {

class UiClip : public CopyableComponent<UiClip> {
 public:
  const char* TypeName() const override { return "UiClip"; }
};

}  // namespace engine
