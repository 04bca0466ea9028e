#pragma once
// The lens that draws the scene, placed by its object's transform (or by a CameraBrain on
// the same object). The first active Camera in creation order is the one drawn.
#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace engine {

class Camera : public CopyableComponent<Camera> {
 public:
  Projection GetProjection() const { return projection_; }
  void SetProjection(Projection p) { projection_ = p; }
  float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees);
  float OrthographicSize() const { return orthoSize_; }  // half the view height, m
  void SetOrthographicSize(float metres);
  float NearClip() const { return nearClip_; }  // m
  float FarClip() const { return farClip_; }    // m
  void SetClipPlanes(float nearMetres, float farMetres);

  // The view from the owner's world position and rotation.
  CameraView View() const;
  const char* TypeName() const override { return "Camera"; }

 private:
  Projection projection_ = Projection::Perspective;
  float fieldOfView_ = 60;
  float orthoSize_ = 5;
  float nearClip_ = 0.3f;
  float farClip_ = 500;
};

}  // namespace engine
