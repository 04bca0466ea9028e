/*
 * Draws an image as one quad, with a second one beneath it for a shadow. Draw fits the box to the
 * sprite, cuts it for a linear fill, derives the shape from what remains, then adds the shadow and
 * the picture in that order.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiResources.h"

namespace engine {

void UiImage::SetNativeSize() {
  if (!sprite) return;
  if (auto* rect = Owner().GetComponent<UiRect>()) {
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = sprite->NativeSize();
  }
}

void UiImage::Draw(const UiDrawContext& ctx) {
  UiBox box = ctx.rect.Box();
  if (box.size.x <= 0 || box.size.y <= 0) return;
  // Without a sprite both corners sample the white block, so only the colour shows.
  Vec2 uvMin = ctx.resources.Atlas().WhiteUv(), uvMax = uvMin;
  if (sprite) {
    uvMin = sprite->UvMin();
    uvMax = sprite->UvMax();
    const Vec2 native = sprite->NativeSize();
    if (preserveAspect && native.x > 0 && native.y > 0) {
      // The smaller ratio fits both sides: a 50x50 sprite in a 200x100 box gets k = 2, becomes
      // 100x100 and moves in by 50.
      const float k = std::min(box.size.x / native.x, box.size.y / native.y);
      const Vec2 fitted = native * k;
      box = {box.min + (box.size - fitted) * 0.5f, fitted};
    }
  }
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  if (fillMethod != FillMethod::None && amount <= 0) return;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float full = box.size[axis];
    // Box and texture range are cut by the same share, so the picture is cropped, not squeezed.
    // For u from 0.2 to 0.6 and an amount of 0.25, uvMax.x becomes 0.3, or uvMin.x becomes 0.5
    // when filling from the end.
    const float uvSpan = uvMax[axis] - uvMin[axis];
    box.size[axis] = full * amount;
    // v runs downward in the atlas, so the vertical axis maps the bottom to uvMax.
    const bool fromLow = !fillFromEnd;
    if (axis == 0) {
      if (fromLow)
        uvMax.x = uvMin.x + uvSpan * amount;
      else {
        box.min.x += full * (1 - amount);
        uvMin.x = uvMax.x - uvSpan * amount;
      }
    } else {
      if (fromLow)
        uvMin.y = uvMax.y - uvSpan * amount;
      else {
        box.min.y += full * (1 - amount);
        uvMax.y = uvMin.y + uvSpan * amount;
      }
    }
  }

  UiQuadShape shapeParams;
  // Taken after the linear fill, so the visible part has its own rounded corners.
  shapeParams.halfSize = box.size * 0.5f;
  const float halfMin = std::min(box.size.x, box.size.y) * 0.5f;
  if (shape == ImageShape::RoundedRectangle) shapeParams.radius = std::min(cornerRadius, halfMin);
  if (shape == ImageShape::Circle) shapeParams.radius = halfMin;
  shapeParams.outline = std::max(0.f, outlineWidth);
  shapeParams.shaped = shape != ImageShape::Rectangle || outlineWidth > 0;
  if (fillMethod == FillMethod::Radial && amount < 1) {
    shapeParams.shaped = true;
    // The sign carries the direction: negative when filling from the end.
    shapeParams.radialFill = fillFromEnd ? -amount : amount;
  }

  const Color base = DrawColor();
  if (shadowSoftness > 0 && shadowColor.a > 0) {
    UiQuadShape s = shapeParams;
    s.shaped = true;
    s.outline = 0;
    s.radialFill = 1;
    s.softness = shadowSoftness;
    // Grows by twice the softness on each side to give the blur room, while halfSize keeps the
    // unblurred size. A softness of 4 adds 8 per side, 16 in all.
    const UiBox shadowBox{box.min + shadowOffset - Vec2(shadowSoftness * 2),
                          box.size + Vec2(shadowSoftness * 4)};
    const Color c = shadowColor.WithAlpha(shadowColor.a * base.a);
    const Color colors[4] = {c, c, c, c};
    const Vec2 white = ctx.resources.Atlas().WhiteUv();
    AddBox(ctx, shadowBox, white, white, colors, s);
  }

  Color colors[4] = {base, base, base, base};
  if (gradient != GradientDirection::None) {
    // Tinted like the base colour, so a state change affects both ends of the gradient.
    const Color end{gradientColor.r * StateTint().r, gradientColor.g * StateTint().g,
                    gradientColor.b * StateTint().b, gradientColor.a * StateTint().a};
    if (gradient == GradientDirection::Vertical)
      colors[0] = colors[1] = end;  // bottom corners
    else
      colors[1] = colors[2] = end;  // right corners
  }
  AddBox(ctx, box, uvMin, uvMax, colors, shapeParams);
}

}  // namespace engine
