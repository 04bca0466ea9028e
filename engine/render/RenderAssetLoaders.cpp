/*
 * Hooks two load functions into a store: one for pictures, which may add sprite parts, and one for
 * materials, which load their textures back through that store.
 */
#include "engine/render/RenderAssetLoaders.h"

#include "engine/core/Log.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Texture.h"

namespace engine {

void RenderAssetLoaders::Register(ResourceStore& store, Slicer slicer) {
  store.RegisterLoader(PictureExtensions, [slicer](const AssetFile& file) -> LoadedAsset {
    std::string error;
    std::shared_ptr<Texture> texture = Texture::FromFile(file.file, file.path, error);
    if (!texture) {
      Log::Warning("picture " + error);
      return {};
    }
    LoadedAsset loaded{texture, {}};
    // Parts stay empty unless there is both a slicer and a table.
    if (slicer && SliceTable::HasSidecar(file.file)) {
      loaded.parts = slicer(
          texture->Picture(),
          SliceTable::Read(SliceTable::SidecarOf(file.file), texture->Width(), texture->Height()));
    }
    return loaded;
  });
  // The store is captured by reference, so it must stay at its address while this loader can run.
  store.RegisterLoader(MaterialExtensions, [&store](const AssetFile& file) {
    return MaterialAsset::Load(file, [&store](const std::string& path) {
      return std::shared_ptr<const Texture>(store.Load<Texture>(path));
    });
  });
}

}  // namespace engine
