#pragma once
// The rules every body setting is held to, in one place. The world applies them when a body is
// made or changed, and the Rigidbody component applies them when it is given settings, so the
// component always reports what its world uses. Each check logs one line when it replaces or
// refuses a value.
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// The settings a body is made with: a non-finite pose is reset, a dynamic body without a
// positive finite mass is made static, negative or non-finite rates become 0, unusable inertia
// moments fall back to the colliders' own.
BodySettings CheckedBodySettings(BodySettings settings);
// Whether every component of a vector is finite.
bool Finite(Vec3 v);
// Whether a rotation can be used: finite components and a length above 0.
bool Finite(Quat q);
// A rate that must be finite and >= 0 (drags in 1/s, the angular speed bound in rad/s);
// anything else is replaced by 0.
float CheckedRate(float value, const char* what);
// Whether a mass (kg) may be given to a dynamic body: positive and finite.
bool MassIsUsable(float kilograms);
// Whether principal inertia moments (kg·m²) may be used: each positive and finite.
bool InertiaIsUsable(Vec3 moments);

}  // namespace engine
