/*
 * Connects a mixer session's output to the voice table, so the audio thread pulls samples straight
 * from Mix. Decoding goes to the same session.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/SdlMixerSession.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
  auto session = SdlMixerSession::Open("", error);
  if (!session) return nullptr;
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(session)));
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<SdlMixerSession> session)
    : AudioDevice(SdlMixerSession::EngineFormat), session_(std::move(session)) {
  // Hooked up in the constructor body, when the mixer and session exist, because the audio thread
  // may call at once.
  session_->SetOutput(
      [](void* device, int16_t* samples, int frames) {
        static_cast<SdlAudioDevice*>(device)->Voices().Mix(samples, frames);
      },
      this);
}

// Unhooks first, so no callback reaches the mixer while the device is being destroyed.
SdlAudioDevice::~SdlAudioDevice() {
  session_->SetOutput(nullptr, nullptr);
}

std::shared_ptr<const AudioClip> SdlAudioDevice::Decode(const std::string& resourcePath,
                                                        const std::string& filePath,
                                                        std::string* reason) {
  return session_->Decode(resourcePath, filePath, reason);
}

}  // namespace engine
