#pragma once
// The resource store facade that looks a missing path up once more before answering null.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/TextAsset.h"

enum class AssetLoadType { DL = 0, Builtin = 1, BuiltInEncrypt = 2 };

class ResourceCommon {
 public:
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path, AssetLoadType = AssetLoadType::Builtin) {
    auto& store = engine::ResourceStore::Default();
    if (auto found = store.Load<T>(path)) return found;
    return store.Load<T>(path);
  }
  static std::shared_ptr<engine::Asset> Load(const std::string& path,
                                             AssetLoadType type = AssetLoadType::Builtin) {
    return Load<engine::Asset>(path, type);
  }
  template <class T>
  static std::shared_ptr<engine::LoadRequest<T>> LoadAsyncFromBuiltin(const std::string& path) {
    return engine::ResourceStore::Default().LoadAsync<T>(path);
  }
  // Every asset of kind T at `path` (the slices of a sprite sheet, in order); looked up twice,
  // then empty.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& path,
                                                 AssetLoadType = AssetLoadType::Builtin) {
    auto& store = engine::ResourceStore::Default();
    auto found = store.LoadAll<T>(path);
    return found.empty() ? store.LoadAll<T>(path) : found;
  }
  static std::shared_ptr<engine::Prefab> LoadPrefab(const std::string& path,
                                                    AssetLoadType type = AssetLoadType::Builtin) {
    return Load<engine::Prefab>(path, type);
  }
  static std::shared_ptr<engine::TextAsset> LoadTextAsset(
      const std::string& path, AssetLoadType type = AssetLoadType::Builtin) {
    return Load<engine::TextAsset>(path, type);
  }
};
