#pragma once
// The root of a UI tree drawn over the 3D scene (screen-space overlay). Only a canvas on an
// object without a canvas above it is a root; a canvas inside another is a plain rectangle.
// Roots draw in ascending sortOrder, ties in creation order; inside a root, hierarchy order
// (a parent before its children, the last sibling on top).
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Canvas : public CopyableComponent<Canvas> {
 public:
  int sortOrder = 0;

  // Pixels per canvas unit of the last layout (the scaler's factor; 1 without a scaler).
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }

  // Enabled canvases, in the order they became enabled.
  static const std::vector<Canvas*>& Enabled();
  const char* TypeName() const override { return "Canvas"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float scaleFactor_ = 1;
};

}  // namespace engine
