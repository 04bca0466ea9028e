#pragma once
// Clips by resource path: "Sounds/Button" is the file Sounds/Button.ogg (or, failing that,
// Sounds/Button.wav) under the assets folder. Each path is decoded once and shared; a path
// that is missing or does not decode answers null and is logged once, with the reason.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice;

class ClipCache {
 public:
  // File endings tried, in order.
  static constexpr const char* Extensions[] = {".ogg", ".wav"};

  ClipCache(AudioDevice& device, std::string assetsRoot);

  // Null when there is no such sound or it cannot be decoded.
  std::shared_ptr<const AudioClip> Load(const std::string& resourcePath);
  // Registers a clip made in code under its own path; later loads of that path answer it.
  void Add(std::shared_ptr<const AudioClip> clip);
  // Forgets every clip (playing voices keep theirs).
  void Clear();

  const std::string& Root() const { return root_; }

 private:
  AudioDevice& device_;
  std::string root_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;  // null: known to fail
};

}  // namespace engine
