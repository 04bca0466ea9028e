/*
 * Converts a box from its own canvas units to a screen-pixel quad and adds it to the batch.
 */
#include "engine/ui/UiGraphic.h"

#include <glm/geometric.hpp>

namespace engine {

void UiGraphic::AddBox(const UiDrawContext& ctx, const UiBox& box, Vec2 uvMin, Vec2 uvMax,
                       const Color colors[4], UiQuadShape shape) {
  const UiAffine& m = ctx.rect.ToScreen();
  const Vec2 scale(glm::length(m.axisX), glm::length(m.axisY));  // pixels per unit per axis
  const Vec2 lo = box.min, hi = box.Max();
  const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  const Vec2 center = box.Center();
  UiQuad q;
  for (int i = 0; i < 4; ++i) {
    q.corners[i] = m.Apply(corners[i]);
    // Scaled but not rotated, so shape distances are measured along the box's own axes.
    q.locals[i] = (corners[i] - center) * scale;
    q.colors[i] = colors[i].WithAlpha(colors[i].a * ctx.alpha);
  }
  q.uvMin = uvMin;
  q.uvMax = uvMax;
  // The smaller scale keeps corners round under uneven scaling: at 2 by 1, a radius of 8 stays 8.
  const float minScale = std::min(scale.x, scale.y);
  shape.halfSize *= scale;
  shape.radius *= minScale;
  shape.outline *= minScale;
  shape.softness *= minScale;
  q.shape = shape;
  q.clip = ctx.clip;
  ctx.batch.Add(q);
}

}  // namespace engine
