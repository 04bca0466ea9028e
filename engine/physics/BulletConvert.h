#pragma once
// Private to engine/physics: the one place where the engine's left-handed world meets
// Bullet's right-handed one. The two are mirror images through the z = 0 plane (z -> -z).
// Points and directions (positions, velocities, forces, hinge anchors) flip z. Rotations
// and axial vectors (quaternion axes, angular velocities, torques, hinge axes) keep their
// angle and flip x and y instead: mirroring turns a rotation of s about a into one of s
// about (-ax, -ay, az), so angles, angular speeds and hinge angles read the same in both.
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine::bullet {

inline btVector3 ToPoint(Vec3 v) {
  return {v.x, v.y, -v.z};
}
inline Vec3 FromPoint(const btVector3& v) {
  return {v.x(), v.y(), -v.z()};
}

inline btVector3 ToAxial(Vec3 v) {
  return {-v.x, -v.y, v.z};
}
inline Vec3 FromAxial(const btVector3& v) {
  return {-v.x(), -v.y(), v.z()};
}

inline btQuaternion ToRotation(Quat q) {
  return {-q.x, -q.y, q.z, q.w};
}
inline Quat FromRotation(const btQuaternion& q) {
  return {q.w(), -q.x(), -q.y(), q.z()};
}

inline btTransform ToTransform(Vec3 position, Quat rotation) {
  return btTransform(ToRotation(rotation), ToPoint(position));
}

// Inertia moments are squared distances about the body's own axes; the mirror keeps them.
inline btVector3 ToMoments(Vec3 v) {
  return {v.x, v.y, v.z};
}

}  // namespace engine::bullet
