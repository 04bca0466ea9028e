#pragma once
// Where a camera is and how it projects. This is the one place where the engine's
// left-handed world (x right, y up, z forward) meets GL's right-handed clip space: the view
// matrix maps world to a left-handed camera space (x right, y up, z into the screen) and then
// negates z, so that GL's usual projections (looking down -z) apply. That negation mirrors
// the winding of every triangle: meshes wound outward in world space (MeshData.h) reach the
// screen clockwise, which is why the renderer draws with clockwise front faces.
#include "engine/core/Math.h"

namespace engine {

enum class Projection { Perspective, Orthographic };

struct CameraView {
  Vec3 position{0, 1, -10};   // m
  Quat rotation{1, 0, 0, 0};  // the camera looks along rotation * forward
  Projection projection = Projection::Perspective;
  float fieldOfView = 60;  // vertical, degrees (perspective)
  float orthoSize = 5;     // half the view height, m (orthographic)
  float nearClip = 0.3f;   // m
  float farClip = 500;     // m

  Mat4 ViewMatrix() const;
  // aspect = width / height of the target.
  Mat4 ProjectionMatrix(float aspect) const;
  Mat4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }
  // A world point in the target's pixels: x from the left, y from the top, z the depth in
  // 0..1 (points behind the camera answer z outside 0..1).
  Vec3 WorldToPixel(Vec3 world, float width, float height) const;
  // A screen point back in the world: x, y in pixels from the bottom-left corner of a
  // width × height target, z the distance in metres in front of the camera.
  Vec3 ScreenToWorld(Vec3 screen, float width, float height) const;
  Vec3 Forward() const { return rotation * Axis::Forward; }

  // The rotation that looks along `forward` with `up` as near to the top as possible.
  // A forward parallel to up falls back to the world forward as the up hint.
  static Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
};

}  // namespace engine
