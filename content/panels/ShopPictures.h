#pragma once
// The shops' item pictures, drawn from UI shapes: a gun in its two colours, the mannequin in a
// skin's colours (with the worn wear on it), and each wear on its own.
#include "engine/core/Transform.h"
#include "engine/ui/UiImage.h"
#include "rewards/RewardCatalogue.h"

namespace panels {

// The mannequin's recolourable parts.
struct MannequinPicture {
  engine::UiImage *head, *body, *hips, *leftLeg, *rightLeg, *leftFoot, *rightFoot;
  void Paint(const SkinLook& look) const;
};
// A front view of the character in `look`, filling a 200 x 300 box at `at`.
MannequinPicture Mannequin(engine::Transform* parent, engine::Vec2 at, float scale,
                           const SkinLook& look);
// The look of the role skin worn now (WornOutfit::WornSkin; a default look when none is listed).
SkinLook WornLook();
// A side view of `gun` filling about 420 x 220 at `at`.
void GunPicture(engine::Transform* parent, engine::Vec2 at, const GunRecord& gun);
// Wear `wear.id` (0 hat, 1 glasses, 2 cape, 3 crown) in about 160 x 160 at `at`.
void WearPicture(engine::Transform* parent, engine::Vec2 at, const WearRecord& wear);

}  // namespace panels
