#pragma once
// Sits next to the Camera and places it: the live shot is the enabled VirtualCamera with the
// highest priority (ties go to the one enabled last); when the live shot changes, the camera
// travels from where it was to the new shot over BlendSeconds with an ease in and out,
// following the new shot while it moves. The first shot is taken without a blend.
#include <vector>

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/CameraPose.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class Camera;

class CameraBrain : public CopyableComponent<CameraBrain> {
 public:
  float BlendSeconds() const { return blendSeconds_; }
  void SetBlendSeconds(float seconds) { blendSeconds_ = seconds < 0 ? 0 : seconds; }

  // Picks the live shot among `cameras` (enabled ones), advances a blend by `dt` seconds and
  // places the owner (and its Camera's field of view). Cameras must have been stepped first.
  void Step(float dt, const std::vector<VirtualCamera*>& cameras);

  // Places the camera at `pose` now and makes the next shot a blend from it (no cut), as if
  // the camera had been showing `pose`: a camera carried over a rebuild of its scene.
  void StartFrom(const CameraPose& pose);

  VirtualCamera* Live() const { return live_.Get(); }
  bool IsBlending() const { return blending_; }
  // The placement given to the camera by the last Step.
  const CameraPose& Output() const { return output_; }
  const char* TypeName() const override { return "CameraBrain"; }

  // The camera with the highest priority, ties to the one enabled last; null for none.
  static VirtualCamera* Choose(const std::vector<VirtualCamera*>& cameras);

 private:
  // Puts the owner (and its Camera's field of view) at output_.
  void Place();

  float blendSeconds_ = 1;
  Ref<VirtualCamera> live_;
  bool hadShot_ = false;
  bool blending_ = false;
  float blendElapsed_ = 0;
  CameraPose blendFrom_;
  CameraPose output_;
  CachedComponent<Camera> camera_;
};

}  // namespace engine
