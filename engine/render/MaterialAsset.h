#pragma once
// A material file of the resource store ("Materials/Grass" is Materials/Grass.material), JSON
// with every field optional:
//   {"color": "#88c057", "texture": "Textures/Grass", "pattern": "checker",
//    "patternColor": "#6fa33f", "patternScale": 1.0, "emission": 0.2, "unlit": false}
// Colours are "#rrggbb" or "#rrggbbaa"; "texture" is a resource path of a picture; "pattern" is
// "none", "checker" or "stripes"; "patternScale" is metres (> 0); "emission" is 0..1. A field
// that does not read, an unknown field or a texture that is not found is logged with the file
// and keeps the default of Material.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Material.h"

namespace engine {

class MaterialAsset : public Asset {
 public:
  explicit MaterialAsset(Material material) : material_(std::move(material)) {}
  const Material& Value() const { return material_; }

  // Finds the picture a material names; null when there is none.
  using TextureLookup = std::function<std::shared_ptr<const Texture>(const std::string& path)>;
  // The loader for .material files.
  static LoadedAsset Load(const AssetFile& file, const TextureLookup& findTexture);

 private:
  Material material_;
};

}  // namespace engine
