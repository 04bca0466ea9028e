/*
 * Keeps a camera's lens settings and combines them with its owner's transform in View(), which
 * returns a copy that later changes to the camera do not affect.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Transform.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) {
  // At 0 or 180 degrees a perspective projection breaks down, so out-of-range angles are pulled
  // in: 200 becomes 179.
  fieldOfView_ = std::clamp(degrees, 1.f, 179.f);
}

void Camera::SetOrthographicSize(float metres) {
  assert(metres > 0 && "an orthographic view needs a height");
  orthoSize_ = metres;
}

void Camera::SetClipPlanes(float nearMetres, float farMetres) {
  assert(nearMetres > 0 && farMetres > nearMetres && "clip planes must be 0 < near < far");
  nearClip_ = nearMetres;
  farClip_ = farMetres;
}

CameraView Camera::View() const {
  CameraView view;
  const Transform& t = OwnerTransform();
  view.position = t.Position();
  view.rotation = t.Rotation();
  view.projection = projection_;
  view.fieldOfView = fieldOfView_;
  view.orthoSize = orthoSize_;
  view.nearClip = nearClip_;
  view.farClip = farClip_;
  return view;
}

}  // namespace engine
