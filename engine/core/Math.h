#pragma once
// Vector maths for the whole game. The world is left-handed: x right, y up, z forward.
// A positive rotation about an axis turns clockwise when looking along that axis, so a
// positive turn about up is clockwise seen from above, and an angular velocity of
// right * (-s) pitches an object backwards. Euler angles are in degrees, applied z, then x,
// then y; readings are normalised to [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Linear RGBA in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // From "#rrggbb" or "#rrggbbaa"; nullopt-free: an unreadable text gives opaque white and
  // sets ok to false when given.
  static Color FromHex(const char* hex, bool* ok = nullptr);
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};
Color Lerp(const Color& a, const Color& b, float t);

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = 0.017453292519943295f;
inline constexpr float RadToDeg = 57.29577951308232f;

// Rotation of `degrees` about `axis` (any length > 0), clockwise looking along the axis.
Quat AngleAxis(float degrees, Vec3 axis);
// Rotation from Euler angles in degrees (z first, then x, then y).
Quat EulerToQuat(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), such that EulerToQuat gives the same rotation.
Vec3 QuatToEuler(Quat q);
// Maps any angle in degrees to [0, 360).
float NormalizeDegrees(float degrees);
// Shortest signed difference b - a in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
// Angle between two rotations in degrees, 0..180.
float AngleBetween(Quat a, Quat b);

}  // namespace engine
