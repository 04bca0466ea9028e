/*
 * Turns a camera's placement and lens into matrices, and converts points between world and screen.
 * ViewMatrix flips z last and ProjectionMatrix relies on that. ScreenToWorld skips the matrices
 * and works in the unflipped camera axes.
 */
#include "engine/render/CameraView.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 CameraView::ViewMatrix() const {
  // The conjugate equals the inverse only while rotation is a unit quaternion.
  Mat4 worldToCamera =
      glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(Mat4(1), -position);
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * worldToCamera;
}

Mat4 CameraView::ProjectionMatrix(float aspect) const {
  if (projection == Projection::Orthographic) {
    float h = orthoSize, w = orthoSize * aspect;
    return glm::ortho(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspective(fieldOfView * DegToRad, aspect, nearClip, farClip);
}

Vec3 CameraView::WorldToPixel(Vec3 world, float width, float height) const {
  Vec4 clip = ViewProjection(width / height) * Vec4(world, 1);
  Vec3 ndc = Vec3(clip) / clip.w;
  // Behind the camera the division by w can still give a plausible depth; -2 makes the returned z
  // -0.5.
  if (clip.w <= 0) ndc.z = -2;
  return {(ndc.x * 0.5f + 0.5f) * width, (0.5f - ndc.y * 0.5f) * height, ndc.z * 0.5f + 0.5f};
}

Vec3 CameraView::ScreenToWorld(Vec3 screen, float width, float height) const {
  float aspect = width / height;
  Vec2 ndc{2 * screen.x / width - 1, 2 * screen.y / height - 1};
  // At 60 degrees and z = 10 half the view height is about 5.77 m; an orthographic view has the
  // same height at any z.
  float halfHeight = projection == Projection::Perspective
                         ? screen.z * std::tan(fieldOfView * 0.5f * DegToRad)
                         : orthoSize;
  Vec3 local{ndc.x * halfHeight * aspect, ndc.y * halfHeight, screen.z};
  return position + rotation * local;
}

Quat CameraView::LookRotation(Vec3 forward, Vec3 up) {
  float length = glm::length(forward);
  // Written as a negation so that a NaN length also ends here.
  if (!(length > 1e-6f)) return Quat(1, 0, 0, 0);
  Vec3 f = forward / length;
  Vec3 right = glm::cross(up, f);
  if (glm::length(right) < 1e-5f) right = glm::cross(Axis::Forward, f);
  right = glm::normalize(right);
  Vec3 u = glm::cross(f, right);
  glm::mat3 basis(right, u, f);  // columns: the camera's right, up and forward in world axes
  return glm::normalize(glm::quat_cast(basis));
}

}  // namespace engine
