/*
 * Filters physics settings before they are used, replacing a bad value with a harmless default or
 * answering that it cannot be used. CheckedBodySettings runs a whole settings struct through the
 * smaller checks, which can also be called alone when a single value changes.
 */
#include "engine/physics/BodyChecks.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(Quat q) {
  // A zero quaternion has no axis or angle, so it is not a rotation even though its components are
  // finite.
  return Finite(Vec3{q.x, q.y, q.z}) && std::isfinite(q.w) && glm::length(q) > 0;
}

float CheckedRate(float value, const char* what) {
  if (std::isfinite(value) && value >= 0) return value;
  LogLine(LogLevel::Warning) << "physics: " << what << " " << value << " replaced by 0";
  return 0;
}

bool MassIsUsable(float kilograms) {
  if (kilograms > 0 && std::isfinite(kilograms)) return true;
  LogLine(LogLevel::Warning) << "physics: mass " << kilograms << " kg refused";
  return false;
}

bool InertiaIsUsable(Vec3 moments) {
  if (Finite(moments) && moments.x > 0 && moments.y > 0 && moments.z > 0) return true;
  Log::Warning("physics: inertia moments must be positive and finite; refused");
  return false;
}

BodySettings CheckedBodySettings(BodySettings s) {
  if (!Finite(s.position)) {
    Log::Warning("physics: non-finite body position refused");
    s.position = Vec3{0};
  }
  if (!Finite(s.rotation)) {
    Log::Warning("physics: non-finite body rotation refused");
    s.rotation = Quat{1, 0, 0, 0};
  }
  // Needs a non-zero length, which the check above has ensured. A rotation of (2, 0, 0, 0) becomes
  // (1, 0, 0, 0).
  s.rotation = glm::normalize(s.rotation);
  // Only dynamic bodies are tested; other kinds keep whatever mass they were given.
  if (s.kind == BodyKind::Dynamic && !(s.mass > 0 && std::isfinite(s.mass))) {
    LogLine(LogLevel::Warning) << "physics: dynamic body with mass " << s.mass
                               << " kg refused; it is static";
    s.kind = BodyKind::Static;
  }
  s.drag = CheckedRate(s.drag, "drag");
  s.angularDrag = CheckedRate(s.angularDrag, "angular drag");
  s.maxAngularSpeed = CheckedRate(s.maxAngularSpeed, "max angular speed");
  if (s.overrideInertia && !InertiaIsUsable(s.inertia)) s.overrideInertia = false;
  return s;
}

}  // namespace engine
