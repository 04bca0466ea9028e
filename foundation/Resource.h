#pragma once
// Loads assets from the game's built-in resource store by path ("Stage/Park", no extension).
// The load type names a source of assets; every load goes to the built-in store whatever it
// says. A missing asset, or one of another kind, answers null. The typed kinds come from the
// loaders the app registers at start: pictures and materials (engine/render), sprites of sheets
// and fonts (engine/ui), sound clips (engine/audio, while the sound system runs).
// There are no animation controllers in this game, so there is no loader for them.
#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiSprite.h"

class Resource {
 public:
  enum class LoadType { AssetBundle = 0, BuildIn = 1, Encrypt = 2, WorkSpace = 3 };

  template <class T>
  static std::shared_ptr<T> Load(const std::string& path, LoadType = LoadType::BuildIn) {
    return engine::ResourceStore::Default().Load<T>(path);
  }
  static std::shared_ptr<engine::Texture> LoadTexture(const std::string& path,
                                                      LoadType type = LoadType::BuildIn) {
    return Load<engine::Texture>(path, type);
  }
  static std::shared_ptr<engine::Prefab> LoadPrefab(const std::string& path,
                                                    LoadType type = LoadType::BuildIn) {
    return Load<engine::Prefab>(path, type);
  }
  static std::shared_ptr<engine::MaterialAsset> LoadMaterial(const std::string& path,
                                                             LoadType type = LoadType::BuildIn) {
    return Load<engine::MaterialAsset>(path, type);
  }
  // The first sprite of a sheet; null for a picture without slices.
  static std::shared_ptr<engine::UiSprite> LoadSprite(const std::string& path,
                                                      LoadType type = LoadType::BuildIn) {
    return Load<engine::UiSprite>(path, type);
  }
  static std::shared_ptr<engine::Font> LoadFont(const std::string& path,
                                                LoadType type = LoadType::BuildIn) {
    return Load<engine::Font>(path, type);
  }
  static std::shared_ptr<engine::TextAsset> LoadTextAsset(const std::string& path,
                                                          LoadType type = LoadType::BuildIn) {
    return Load<engine::TextAsset>(path, type);
  }
  static std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path,
                                                          LoadType type = LoadType::BuildIn) {
    return Load<engine::AudioClip>(path, type);
  }
};
