#pragma once
// Puts layouts and materials in the resource store. A folder of layouts ("Stage") serves each
// `<folder>/<name>.json` as a Prefab ("Stage/Park"), read and checked on first load; a folder
// of materials ("Material") serves each file as a SurfaceMaterial or, when it holds a "sky",
// a SkyMaterial. A file with a problem is null, with one error line naming the file and the
// field, and stays null until the store is rescanned.
#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"

namespace engine {

class ComponentRegistry;
class Prefab;
class ResourceStore;

class LayoutLoader {
 public:
  static void RegisterLayoutFolder(ResourceStore& store, const std::string& folder,
                                   const ComponentRegistry& registry);
  static void RegisterMaterialFolder(ResourceStore& store, const std::string& folder);

  // The loaders behind those folders; `store` answers the files' prefab and material
  // references. `text` forms read a document already in memory (`path` names it).
  static LoadedAsset LoadLayout(const AssetFile& file, ResourceStore* store,
                                const ComponentRegistry& registry);
  static std::shared_ptr<Prefab> LayoutFromText(const std::string& text, const std::string& path,
                                                ResourceStore* store,
                                                const ComponentRegistry& registry);
  static LoadedAsset LoadMaterial(const AssetFile& file, ResourceStore* store);
  static LoadedAsset MaterialFromText(const std::string& text, const std::string& path,
                                      ResourceStore* store);
};

}  // namespace engine
