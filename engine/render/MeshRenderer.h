#pragma once
// Draws a primitive shape with a material at its object's world placement. A thin proxy:
// RenderSystem reads it every frame while it is active and enabled.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Shape.h"

namespace engine {

class MeshRenderer : public CopyableComponent<MeshRenderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(const ShapeDesc& shape, Color color = {1, 1, 1, 1}) : shape_(shape) {
    material_.color = color;
  }

  const ShapeDesc& GetShape() const { return shape_; }
  void SetShape(const ShapeDesc& shape) { shape_ = shape; }
  const Material& GetMaterial() const { return material_; }
  Material& GetMaterial() { return material_; }
  void SetMaterial(const Material& material) { material_ = material; }
  void SetColor(Color color) { material_.color = color; }
  bool CastsShadows() const { return castsShadows_; }
  void SetCastsShadows(bool on) { castsShadows_ = on; }
  const char* TypeName() const override { return "MeshRenderer"; }

 private:
  ShapeDesc shape_;
  Material material_;
  bool castsShadows_ = true;
};

}  // namespace engine
