#pragma once
// Fades and switches a whole UI subtree. The drawn alpha of an object is the product of the
// alpha of every group on it and above it. A group that is not interactable makes every
// selectable below it ignore input (they still catch the pointer). A group that does not
// block the pointer makes its subtree transparent to hit tests: touches go to what is below.
#include "engine/core/Component.h"

namespace engine {

class AlphaGroup : public CopyableComponent<AlphaGroup> {
 public:
  float alpha = 1;  // 0..1
  bool interactable = true;
  bool blocksPointer = true;
  const char* TypeName() const override { return "AlphaGroup"; }
};

}  // namespace engine
