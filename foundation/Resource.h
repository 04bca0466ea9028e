#pragma once
// Loads assets from the game's built-in resource store by path ("Stage/Park", no extension).
// The load type names a source of assets; every load goes to the built-in store whatever it
// says. A missing asset, or one of another kind, answers null.
#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/TextAsset.h"

class Resource {
 public:
  enum class LoadType { AssetBundle = 0, BuildIn = 1, Encrypt = 2, WorkSpace = 3 };

  template <class T>
  static std::shared_ptr<T> Load(const std::string& path, LoadType = LoadType::BuildIn) {
    return engine::ResourceStore::Default().Load<T>(path);
  }
  static std::shared_ptr<engine::Prefab> LoadPrefab(const std::string& path,
                                                    LoadType type = LoadType::BuildIn) {
    return Load<engine::Prefab>(path, type);
  }
  static std::shared_ptr<engine::TextAsset> LoadTextAsset(const std::string& path,
                                                          LoadType type = LoadType::BuildIn) {
    return Load<engine::TextAsset>(path, type);
  }
};
