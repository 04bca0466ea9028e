#pragma once
// How a kind of asset file becomes assets. A loader is registered for file extensions; the
// store calls it once per file (the result is cached) and only on the main thread. It may load
// other paths of the same store (a material its texture) but must not register, unregister or
// rescan while it runs.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// The file being loaded.
struct AssetFile {
  std::string path;            // resource path: "Sprites/Coin"
  std::filesystem::path file;  // the file on disk: <root>/Sprites/Coin.png
};

// What one file (or one registration) holds: the asset itself and, for files that hold
// several (the slices of a sprite sheet), those in their stored order. A null `asset` means
// the file could not be used; the loader logs why, naming the file.
struct LoadedAsset {
  std::shared_ptr<Asset> asset;
  std::vector<std::shared_ptr<Asset>> parts;
};

using AssetLoader = std::function<LoadedAsset(const AssetFile&)>;

}  // namespace engine
