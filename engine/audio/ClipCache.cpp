/*
 * Finds clips through a resource store whose loader for sound files calls back into this cache.
 * Load asks the store, the store runs Decode for a file it has to read, and the device does the
 * decoding. Two sets of paths keep failures from being logged again and again.
 */
#include "engine/audio/ClipCache.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

// The loader captures this, so the cache must stay at one address until it unregisters.
ClipCache::ClipCache(AudioDevice& device, ResourceStore& store) : device_(device), store_(store) {
  store_.RegisterLoader(Extensions, [this](const AssetFile& file) { return Decode(file); });
}

ClipCache::ClipCache(AudioDevice& device, std::string assetsRoot)
    : device_(device),
      ownStore_(std::make_unique<ResourceStore>(std::move(assetsRoot))),
      store_(*ownStore_) {
  // ownStore_ is declared before store_, so the store exists when the reference binds to it.
  store_.RegisterLoader(Extensions, [this](const AssetFile& file) { return Decode(file); });
}

ClipCache::~ClipCache() {
  // The loader decodes with a device that goes with this cache.
  store_.UnregisterLoader(Extensions);
}

LoadedAsset ClipCache::Decode(const AssetFile& file) {
  std::string reason;
  std::shared_ptr<const AudioClip> clip = device_.Decode(file.path, file.file.string(), &reason);
  if (!clip) {
    Log::Warning("audio: cannot decode \"" + file.path + "\" (" + file.file.string() +
                 "): " + reason);
    undecodable_.insert(file.path);
    return {};
  }
  // Clips are immutable; the store hands out assets without const.
  return {std::const_pointer_cast<AudioClip>(clip), {}};
}

std::shared_ptr<const AudioClip> ClipCache::Load(const std::string& resourcePath) {
  std::shared_ptr<const AudioClip> clip = store_.Load<AudioClip>(resourcePath);
  // Decode has already logged an undecodable file with its reason. For other paths, insert reports
  // true only the first time.
  if (!clip && !undecodable_.count(resourcePath) && reported_.insert(resourcePath).second) {
    Log::Warning("audio: no sound \"" + resourcePath + "\" (no .ogg or .wav under " + Root() + ")");
  }
  return clip;
}

void ClipCache::Add(std::shared_ptr<const AudioClip> clip) {
  if (clip) store_.Register(clip->Path(), {std::const_pointer_cast<AudioClip>(clip), {}});
}

}  // namespace engine
