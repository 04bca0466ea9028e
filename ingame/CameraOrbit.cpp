/*
 * Steps one angle by elapsed time and derives the position from it anew, so the radius cannot
 * drift as frames add up.
 */
#include "ingame/CameraOrbit.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/CameraView.h"

void CameraOrbit::OnUpdate() {
  engine::Transform* centre = target.Get();
  if (!centre) return;
  currentAngle += orbitSpeed * engine::Time::DeltaTime();
  engine::Transform& self = OwnerTransform();
  const engine::Vec3 at = centre->Position();
  self.SetPosition({at.x + std::cos(currentAngle) * distance, self.Position().y,
                    at.z + std::sin(currentAngle) * distance});
  const engine::Vec3 towards = at - self.Position();
  // A target within 0.0001 m gives no direction to face, so the old rotation stays.
  if (glm::length(towards) > 1e-4f) self.SetRotation(engine::CameraView::LookRotation(towards));
}
