#pragma once
// A device that outputs nothing and keeps time only when told to: Advance(seconds) moves every
// voice on, so a run driven by a fixed frame time hears (and ends) the same sounds every time.
// Clips still decode for real (SDL_mixer on SDL's "dummy" driver), so lengths are true. The
// decoder is started by the first clip that needs it, so a run that plays nothing never
// starts SDL's audio at all.
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlMixerSession;

class SilentAudioDevice final : public AudioDevice {
 public:
  SilentAudioDevice();
  ~SilentAudioDevice() override;

  const char* Name() const override { return "silent"; }
  // Fails with a reason when the decoders could not be started (logged once); time keeping
  // works regardless.
  std::shared_ptr<const AudioClip> Decode(const std::string& resourcePath,
                                          const std::string& filePath,
                                          std::string* reason) override;
  // seconds ≥ 0; whole frames are applied, the remainder carries to the next call.
  void Advance(double seconds) override;

 private:
  std::unique_ptr<SdlMixerSession> decoder_;
  bool decoderTried_ = false;
  std::string decoderError_;
  double carrySeconds_ = 0.0;
};

}  // namespace engine
