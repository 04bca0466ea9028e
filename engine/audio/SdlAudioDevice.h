#pragma once
// Plays the mixer through the sound card (SDL2_mixer output and decoders). Time is the
// sound card's: voices move on as the audio thread consumes them.
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlMixerSession;

class SdlAudioDevice final : public AudioDevice {
 public:
  // Null and *error set (naming what failed) when no output device can be opened.
  static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
  ~SdlAudioDevice() override;

  const char* Name() const override { return "sdl"; }
  std::shared_ptr<const AudioClip> Decode(const std::string& resourcePath,
                                          const std::string& filePath,
                                          std::string* reason) override;
  void Advance(double /*seconds*/) override {}

 private:
  explicit SdlAudioDevice(std::unique_ptr<SdlMixerSession> session);
  std::unique_ptr<SdlMixerSession> session_;
};

}  // namespace engine
