#pragma once
// The scene's sun. It shines along its object's forward axis; its colour and intensity tint
// those of the current sky look (white and 1 leave the look's light as it is).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DirectionalLight : public CopyableComponent<DirectionalLight> {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i < 0 ? 0 : i; }
  bool Shadows() const { return shadows_; }
  void SetShadows(bool on) { shadows_ = on; }
  const char* TypeName() const override { return "DirectionalLight"; }

 private:
  Color color_{1, 1, 1, 1};
  float intensity_ = 1;
  bool shadows_ = true;
};

}  // namespace engine
