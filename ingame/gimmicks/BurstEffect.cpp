/*
 * Sends the object's children outward while shrinking them to nothing, each time it is enabled.
 */
#include "ingame/gimmicks/BurstEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void BurstEffect::OnEnable() {
  // Rest poses are recorded once, before a tween moves the pieces, so later bursts start from them
  // again.
  if (pieces_.empty())
    for (engine::Transform* child : OwnerTransform().Children())
      pieces_.push_back({child, child->LocalPosition(), child->LocalScale()});
  for (const Piece& piece : pieces_) {
    engine::Transform* t = piece.transform.Get();
    if (!t) continue;
    t->SetLocalPosition(piece.position);
    t->SetLocalScale(piece.scale);
    const float length = glm::length(piece.position);
    // A piece at (3, 0, 4) flies along (0.6, 0, 0.8); one at the centre has no direction and goes
    // up.
    const engine::Vec3 out = length > 0 ? piece.position / length : engine::Axis::Up;
    engine::TransformTweens::MoveLocalTo(t, piece.position + out * distance, seconds)
        .SetEasing(engine::Easing::OutCubic);
    engine::TransformTweens::ScaleTo(t, 0.f, seconds).SetEasing(engine::Easing::InQuad);
  }
}
