#pragma once
// The resource store facade that looks a missing path up once more before answering null. The
// typed kinds are those of Resource (see Resource.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "foundation/Resource.h"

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
  static std::shared_ptr<engine::Texture> LoadTexture(const std::string& path,
                                                      AssetLoadType type = AssetLoadType::Builtin) {
    return Load<engine::Texture>(path, type);
  }
  // Every picture is two-dimensional: the same as LoadTexture.
  static std::shared_ptr<engine::Texture> LoadTexture2D(
      const std::string& path, AssetLoadType type = AssetLoadType::Builtin) {
    return LoadTexture(path, type);
  }
  static std::shared_ptr<engine::Prefab> LoadPrefab(const std::string& path,
                                                    AssetLoadType type = AssetLoadType::Builtin) {
    return Load<engine::Prefab>(path, type);
  }
  static std::shared_ptr<engine::MaterialAsset> LoadMaterial(
      const std::string& path, AssetLoadType type = AssetLoadType::Builtin) {
    return Load<engine::MaterialAsset>(path, type);
  }
  // The first sprite of a sheet; null for a picture without slices.
  static std::shared_ptr<engine::UiSprite> LoadSprite(const std::string& path,
                                                      AssetLoadType type = AssetLoadType::Builtin) {
    return Load<engine::UiSprite>(path, type);
  }
  static std::shared_ptr<engine::TextAsset> LoadTextAsset(
      const std::string& path, AssetLoadType type = AssetLoadType::Builtin) {
    return Load<engine::TextAsset>(path, type);
  }
  static std::shared_ptr<engine::AudioClip> LoadAudioClip(
      const std::string& path, AssetLoadType type = AssetLoadType::Builtin) {
    return Load<engine::AudioClip>(path, type);
  }
  // The sprites of a sheet in their order; null (an empty list) when there are none.
  static std::vector<std::shared_ptr<engine::UiSprite>> LoadSpriteAll(
      const std::string& path, AssetLoadType type = AssetLoadType::Builtin) {
    return LoadAll<engine::UiSprite>(path, type);
  }
};
