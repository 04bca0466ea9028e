/*
 * Draws the home character as a shadow at the feet with a mannequin above it, then compares the
 * worn skin with the painted one on each update and repaints only when they differ.
 */
#include "content/panels/HomeFigure.h"

#include "content/widgets/Widgets.h"
#include "rewards/shop/WornOutfit.h"

namespace panels {

namespace {

// The mannequin's soles lie this far below its box's centre, canvas units at scale 1.
constexpr float SoleDepth = 143;

}  // namespace

HomeFigure* HomeFigure::Build(engine::Transform* parent, engine::Vec2 feet, float scale) {
  engine::UiRect* spot = widgets::Rect(parent, "Figure", feet, {0, 0});
  engine::Transform* s = &spot->OwnerTransform();
  engine::UiImage* shadow =
      widgets::Image(widgets::Rect(s, "Shadow", {0, 0}, {200 * scale, 30 * scale}),
                     engine::Color(0, 0, 0, 0.22f), engine::ImageShape::Circle);
  shadow->acceptsPointer = false;
  auto* self = spot->Owner().AddComponent<HomeFigure>();
  // The mannequin is placed by its centre, so it is lifted by the sole depth: at scale 2 by 286
  // units, which lands the soles on the shadow.
  self->figure_ = Mannequin(s, {0, SoleDepth * scale}, scale, WornLook());
  self->painted_ = WornOutfit::WornSkin();
  return self;
}

void HomeFigure::OnUpdate() {
  const int worn = WornOutfit::WornSkin();
  if (worn == painted_) return;
  figure_.Paint(WornLook());
  painted_ = worn;
}

}  // namespace panels
