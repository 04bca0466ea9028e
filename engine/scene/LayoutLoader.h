#pragma once
// Puts layouts and skies in the resource store. A folder of layouts ("Stage") serves each
// `<folder>/<name>.json` as a Prefab ("Stage/Park"), read and checked on first load; `.sky`
// files anywhere are SkyMaterials ("Material/Skybox Night"). A file with a problem is null,
// with one error line naming the file and the field, and stays null until the store is
// rescanned. Surface materials that layouts name are the renderer's .material files
// (MaterialAsset); pictures are its Textures.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"

namespace engine {

class ComponentRegistry;
class Prefab;
class ResourceStore;

class LayoutLoader {
 public:
  static void RegisterLayoutFolder(ResourceStore& store, const std::string& folder,
                                   const ComponentRegistry& registry);
  static void RegisterSkyLoader(ResourceStore& store);

  // The loaders behind those folders; `store` answers the files' prefab and material
  // references. The `text` form reads a document already in memory (`path` names it).
  static LoadedAsset LoadLayout(const AssetFile& file, ResourceStore* store,
                                const ComponentRegistry& registry);
  static std::shared_ptr<Prefab> LayoutFromText(const std::string& text, const std::string& path,
                                                ResourceStore* store,
                                                const ComponentRegistry& registry);
  static LoadedAsset LoadSky(const AssetFile& file);

  static inline const std::vector<std::string> SkyExtensions = {".sky"};
};

}  // namespace engine
