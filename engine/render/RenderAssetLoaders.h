#pragma once
// The renderer's kinds of store asset: pictures (.png, .jpg, .jpeg) as Texture, and materials
// (.material) as MaterialAsset. A picture with a slice table beside it (SliceTable: "Coins.png"
// with "Coins.slices.json") is a sprite sheet: the texture is the asset and the sheet's sprites
// are its parts, in the table's order, made by the slicer the caller passes (the UI's, which
// this folder does not know). Without a slicer, or without a table, a picture holds no sprites.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/SliceTable.h"
#include "engine/platform/Image.h"

namespace engine {

class RenderAssetLoaders {
 public:
  // Cuts the sprites of a sheet out of its picture; a slice that cannot be made is left out.
  using Slicer = std::function<std::vector<std::shared_ptr<Asset>>(
      const Image& picture, const std::vector<SpriteSlice>& slices)>;

  static inline const std::vector<std::string> PictureExtensions = {".png", ".jpg", ".jpeg"};
  static inline const std::vector<std::string> MaterialExtensions = {".material"};

  // Registers both loaders on `store`; materials find their textures in the same store.
  static void Register(ResourceStore& store, Slicer slicer = {});
};

}  // namespace engine
