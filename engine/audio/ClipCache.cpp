#include "engine/audio/ClipCache.h"

#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

ClipCache::ClipCache(AudioDevice& device, std::string assetsRoot)
    : device_(device), root_(std::move(assetsRoot)) {}

std::shared_ptr<const AudioClip> ClipCache::Load(const std::string& resourcePath) {
  if (auto known = clips_.find(resourcePath); known != clips_.end()) return known->second;
  std::shared_ptr<const AudioClip> clip;
  std::string file;
  for (const char* extension : Extensions) {
    const auto candidate = std::filesystem::path(root_) / (resourcePath + extension);
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) {
      file = candidate.string();
      break;
    }
  }
  if (file.empty()) {
    Log::Warning("audio: no sound \"" + resourcePath + "\" (no .ogg or .wav under " + root_ + ")");
  } else {
    std::string reason;
    clip = device_.Decode(resourcePath, file, &reason);
    if (!clip)
      Log::Warning("audio: cannot decode \"" + resourcePath + "\" (" + file + "): " + reason);
  }
  clips_[resourcePath] = clip;
  return clip;
}

void ClipCache::Add(std::shared_ptr<const AudioClip> clip) {
  if (clip) clips_[clip->Path()] = std::move(clip);
}

void ClipCache::Clear() {
  clips_.clear();
}

}  // namespace engine
