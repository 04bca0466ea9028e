#pragma once
// Scales a canvas with the screen: the canvas keeps the reference resolution's proportions
// by matching the screen's width (match 0), its height (match 1) or a blend between them
// (geometric mean weighted by match, so 0.5 balances both). The factor is screen pixels per
// canvas unit.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public CopyableComponent<CanvasScaler> {
 public:
  Vec2 referenceResolution{1080, 1920};  // canvas units
  float matchWidthOrHeight = 0;          // 0 width .. 1 height

  float ScaleFactor(Vec2 screenPixels) const {
    return Factor(screenPixels, referenceResolution, matchWidthOrHeight);
  }
  static float Factor(Vec2 screenPixels, Vec2 reference, float match);
  const char* TypeName() const override { return "CanvasScaler"; }
};

}  // namespace engine
