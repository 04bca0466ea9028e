#pragma once
// Where sound goes. The app picks one device at start: SdlAudioDevice for the desktop,
// SilentAudioDevice for headless runs and tests. Game code never sees which one it got.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Short name for logs ("sdl", "silent").
  virtual const char* Name() const = 0;
  // Decodes the WAV or OGG file at filePath into Voices().Format(). Null and *reason set to the
  // decoder's message on failure.
  virtual std::shared_ptr<const AudioClip> Decode(const std::string& resourcePath,
                                                  const std::string& filePath,
                                                  std::string* reason) = 0;
  // Moves sound time on by seconds for a device that has no clock of its own. A device that
  // plays in real time ignores it.
  virtual void Advance(double seconds) = 0;

  Mixer& Voices() { return mixer_; }
  const Mixer& Voices() const { return mixer_; }

 protected:
  explicit AudioDevice(AudioFormat format) : mixer_(format) {}

 private:
  Mixer mixer_;
};

}  // namespace engine
