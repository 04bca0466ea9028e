/*
 * Parses and blends colours and converts between degrees, Euler triples and quaternions, with
 * NormalizeDegrees doing the wrapping for both QuatToEuler and DeltaAngle.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

Color Color::FromHex(const char* hex, bool* ok) {
  auto fail = [&] {
    if (ok) *ok = false;
    return Color{};
  };
  if (!hex || hex[0] != '#') return fail();
  size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return fail();
  char* end = nullptr;
  unsigned long v = std::strtoul(hex + 1, &end, 16);
  if (*end != '\0') return fail();
  if (ok) *ok = true;
  if (n == 6) return Hex(static_cast<unsigned>(v));
  // In #ff000080 the low byte, 128, gives an alpha of about 0.502.
  return Hex(static_cast<unsigned>(v >> 8), (v & 255) / 255.f);
}

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(degrees * DegToRad, glm::normalize(axis));
}

Quat EulerToQuat(Vec3 d) {
  return AngleAxis(d.y, Axis::Up) * AngleAxis(d.x, Axis::Right) * AngleAxis(d.z, Axis::Forward);
}

float NormalizeDegrees(float degrees) {
  float r = std::fmod(degrees, 360.f);
  if (r < 0) r += 360.f;
  // A tiny negative remainder such as -1e-6 plus 360 rounds to exactly 360 in float, which must
  // wrap to 0.
  if (r >= 360.f) r -= 360.f;
  return r;
}

Vec3 QuatToEuler(Quat q) {
  // R = Ry * Rx * Rz. Its third column is Ry*Rx*forward, its second row gives x and z.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row] in glm.
  float sx = -m[2][1];
  sx = std::fmax(-1.f, std::fmin(1.f, sx));
  float x = std::asin(sx);
  float y, z;
  // Near a pitch of 90 degrees cos x goes to zero, and both arguments of each atan2 vanish with
  // it.
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put everything into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {NormalizeDegrees(x * RadToDeg), NormalizeDegrees(y * RadToDeg),
          NormalizeDegrees(z * RadToDeg)};
}

float DeltaAngle(float a, float b) {
  float d = NormalizeDegrees(b - a);
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
  return d > 180.f ? d - 360.f : d;
}

float AngleBetween(Quat a, Quat b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  d = std::fmin(1.f, d);
  return 2.f * std::acos(d) * RadToDeg;
}

}  // namespace engine
