#pragma once
// A rectangle drawn with a sprite or a plain colour, optionally shaped by the shader: rounded
// corners, a circle (fully rounded ends: a pill on a long box), an outline ring, a two-colour
// gradient and a soft drop shadow, so screens look finished without picture files. A missing
// sprite draws the colour.
#include <memory>

#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSprite.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class ImageShape { Rectangle, RoundedRectangle, Circle };
enum class GradientDirection { None, Vertical, Horizontal };

class UiImage : public CopyableComponent<UiImage, UiGraphic> {
 public:
  std::shared_ptr<const UiSprite> sprite;
  bool preserveAspect = false;  // fit the sprite inside the box, centred

  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;      // 0..1
  bool fillFromEnd = false;  // horizontal: from the right; vertical: from the top; radial:
                             // counter-clockwise. Radial fills start at the top.

  ImageShape shape = ImageShape::Rectangle;
  float cornerRadius = 40;  // canvas units, for RoundedRectangle
  float outlineWidth = 0;   // canvas units; > 0 draws only the ring of the shape

  GradientDirection gradient = GradientDirection::None;
  Color gradientColor{1, 1, 1, 1};  // colour at the bottom (vertical) or right (horizontal)

  float shadowSoftness = 0;  // canvas units; > 0 draws a soft shadow under the shape
  Vec2 shadowOffset{0, -12};
  Color shadowColor{0, 0, 0, 0.22f};

  // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
  void SetNativeSize();
  void Draw(const UiDrawContext& context) override;
  const char* TypeName() const override { return "UiImage"; }
};

}  // namespace engine
