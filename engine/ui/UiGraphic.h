#pragma once
// Base of everything a UI object draws (images, labels). A graphic with acceptsPointer on is
// what hit tests find; its colour multiplies with the selectable's state tint and the alpha
// of the groups above it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiResources;

// What a graphic needs to add its quads for this frame.
struct UiDrawContext {
  const UiRect& rect;
  float alpha;          // product of the alpha groups above and on the object
  Vec4 clip;            // screen-pixel clip box
  float pixelsPerUnit;  // canvas scale factor: screen pixels per canvas unit
  UiBatch& batch;
  UiResources& resources;
};

class UiGraphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool acceptsPointer = true;

  // The multiplier set by a selectable for its current look (white when none).
  Color StateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }
  // Colour as drawn before group alpha: colour x state tint.
  Color DrawColor() const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a};
  }

  virtual void Draw(const UiDrawContext& context) = 0;

  // Adds one quad covering `box` (own space, canvas units) with corner colours `colors`
  // (bottom-left, bottom-right, top-right, top-left); shape sizes are in canvas units.
  static void AddBox(const UiDrawContext& context, const UiBox& box, Vec2 uvMin, Vec2 uvMax,
                     const Color colors[4], UiQuadShape shape);

 private:
  Color stateTint_{1, 1, 1, 1};
};

}  // namespace engine
