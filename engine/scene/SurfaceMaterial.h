#pragma once
// A surface material read from data ("Material/Killer"): layouts name it instead of spelling
// out its colour and pattern, so one look is written once and shared.
#include "engine/assets/Asset.h"
#include "engine/render/Material.h"

namespace engine {

class SurfaceMaterial : public Asset {
 public:
  explicit SurfaceMaterial(const Material& material) : material_(material) {}
  const Material& Get() const { return material_; }

 private:
  Material material_;
};

}  // namespace engine
