#pragma once
// A depth texture seen from the directional light, fitted each frame around the part of the
// camera's view that receives shadows.
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace engine {

class ShadowMap {
 public:
  explicit ShadowMap(int resolution);  // texels per side
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // The light's view of a sphere around the camera's first `distance` metres, snapped to
  // whole texels so shadows do not crawl as the camera moves.
  static CameraView Fit(const CameraView& camera, float aspect, Vec3 lightDirection, float distance,
                        int resolution);

  // Binds the depth target for drawing casters (viewport set, depth cleared).
  void BeginCasters() const;
  unsigned Texture() const { return texture_; }
  int Resolution() const { return resolution_; }

 private:
  int resolution_;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
};

}  // namespace engine
