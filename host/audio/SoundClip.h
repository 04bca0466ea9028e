#pragma once
// The clip at a sound resource path ("Sounds/Button") from the running audio system. Null when
// the file is missing or does not decode (the clip cache logs that once per path) and when no
// audio system runs, so callers can hand the result to a source as it is.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

inline std::shared_ptr<const engine::AudioClip> LoadSoundClip(const std::string& path) {
  engine::AudioSystem* audio = engine::AudioSystem::Current();
  return audio ? audio->LoadClip(path) : nullptr;
}
