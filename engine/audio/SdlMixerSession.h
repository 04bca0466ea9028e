#pragma once
// One opening of SDL_mixer: the audio subsystem on a chosen driver, the output device in the
// engine's sample format and the decoders (WAV, OGG). The library itself is loaded by the
// first session, so a run that opens none never maps it. Both devices hold one: the SDL device to
// play, the silent device (on SDL's "dummy" driver, which outputs nothing) only to decode.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class SdlMixerSession {
 public:
  // The format every clip is decoded to and every buffer is mixed in.
  static constexpr AudioFormat EngineFormat{44100, 2};

  // driver: an SDL audio driver name, or empty for SDL's own choice. Null and *error set when
  // the device cannot be opened.
  static std::unique_ptr<SdlMixerSession> Open(const std::string& driver, std::string* error);
  ~SdlMixerSession();
  SdlMixerSession(const SdlMixerSession&) = delete;
  SdlMixerSession& operator=(const SdlMixerSession&) = delete;

  // Decodes the file into EngineFormat. Null and *reason set to the decoder's message on failure.
  std::shared_ptr<const AudioClip> Decode(const std::string& resourcePath,
                                          const std::string& filePath, std::string* reason) const;

  // Installs fill(user, samples, frames) as the device's only output; null removes it. fill runs
  // on the audio thread.
  using Fill = void (*)(void* user, int16_t* samples, int frames);
  void SetOutput(Fill fill, void* user);

  struct Functions;  // SDL2_mixer's, bound when the library is first opened

 private:
  SdlMixerSession() = default;
  static void FillHook(void* session, uint8_t* stream, int bytes);
  const Functions* mix_ = nullptr;
  Fill fill_ = nullptr;
  void* user_ = nullptr;
  bool subsystemStarted_ = false;
  bool deviceOpened_ = false;
};

}  // namespace engine
