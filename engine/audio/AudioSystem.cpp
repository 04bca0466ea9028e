/*
 * Ties the chosen device, the clip cache and the frame loop together. Sources reach the mixer
 * through Current(), clips are decoded by the same device that plays them, and BeginFrame passes
 * it the frame time.
 */
#include "engine/audio/AudioSystem.h"

#include <cassert>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, ResourceStore& store)
    : device_(std::move(device)), clips_(*device_, store) {
  assert(device_ && "the audio system needs a device (the silent one when there is no sound)");
}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, std::string assetsRoot)
    : device_(std::move(device)), clips_(*device_, std::move(assetsRoot)) {
  assert(device_ && "the audio system needs a device (the silent one when there is no sound)");
}

// Members go in reverse order of declaration: the cache, which decodes with the device, is
// destroyed before the device itself.
AudioSystem::~AudioSystem() {
  device_->Voices().StopAll();
}

std::unique_ptr<AudioDevice> AudioSystem::OpenDevice(bool headless) {
  if (!headless) {
    std::string error;
    if (auto device = SdlAudioDevice::Open(&error)) return device;
    Log::Warning("audio: no sound output (" + error + "); running silent");
  }
  return std::make_unique<SilentAudioDevice>();
}

// Tests for a Runtime before asking for it, so callers get null when there is none.
AudioSystem* AudioSystem::Current() {
  return Runtime::Exists() ? Runtime::Get().GetSystem<AudioSystem>() : nullptr;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::string& resourcePath) {
  return clips_.Load(resourcePath);
}

void AudioSystem::BeginFrame() {
  // The SDL device ignores this, as its audio thread moves the voices.
  device_->Advance(Runtime::Get().GetClock().unscaledDeltaTime);
}

}  // namespace engine
