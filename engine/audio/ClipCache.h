#pragma once
// Clips by resource path: "Sounds/Button" is the file Sounds/Button.ogg (or, failing that,
// Sounds/Button.wav) of a resource store. The cache registers the store's loader for those
// files, decoding with its device, and takes it back when it goes; while it lives,
// ResourceStore::Load<AudioClip> (and Resource::LoadAudioClip) answer clips too. Each file is
// decoded once and shared; a path that is missing or does not decode answers null and is
// logged once, with the reason.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice;

class ClipCache {
 public:
  // File endings, in the order they are tried.
  static inline const std::vector<std::string> Extensions = {".ogg", ".wav"};

  // Clips of `store`, which must outlive the cache. One cache per store.
  ClipCache(AudioDevice& device, ResourceStore& store);
  // Clips of a store of its own over the folder `assetsRoot`.
  ClipCache(AudioDevice& device, std::string assetsRoot);
  ~ClipCache();
  ClipCache(const ClipCache&) = delete;
  ClipCache& operator=(const ClipCache&) = delete;

  // Null when there is no such sound or it cannot be decoded.
  std::shared_ptr<const AudioClip> Load(const std::string& resourcePath);
  // Registers a clip made in code under its own path; later loads of that path answer it.
  void Add(std::shared_ptr<const AudioClip> clip);

  std::string Root() const { return store_.Root().string(); }

 private:
  LoadedAsset Decode(const AssetFile& file);

  AudioDevice& device_;
  std::unique_ptr<ResourceStore> ownStore_;
  ResourceStore& store_;
  std::set<std::string> undecodable_;  // resource paths whose file failed (logged by Decode)
  std::set<std::string> reported_;     // missing paths already logged
};

}  // namespace engine
