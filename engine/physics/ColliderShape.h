#pragma once
// Private to engine/physics: Bullet shapes for collider settings. Bad sizes from data are
// logged and replaced by the smallest sane size; a mesh without triangles touches nothing.
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine::physics_detail {

// Fills collider.shape (and collider.mesh for triangle meshes). Static bodies keep meshes as
// triangles; moving bodies get their convex hull.
void BuildShape(ColliderRecord& collider, bool movingBody);

// The collider's pose in its body's frame, in Bullet's terms.
btTransform LocalPose(const ColliderSettings& settings);
bool IsIdentity(const ColliderSettings& settings);

}  // namespace engine::physics_detail
