/*
 * Moves voices by the seconds it is handed, and uses an SDL_mixer session for nothing but
 * decoding.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <cmath>

#include "engine/audio/SdlMixerSession.h"
#include "engine/core/Log.h"

namespace engine {

SilentAudioDevice::SilentAudioDevice() : AudioDevice(SdlMixerSession::EngineFormat) {}

SilentAudioDevice::~SilentAudioDevice() = default;

std::shared_ptr<const AudioClip> SilentAudioDevice::Decode(const std::string& resourcePath,
                                                           const std::string& filePath,
                                                           std::string* reason) {
  if (!decoderTried_) {
    // Set before the attempt, so a failed open is neither retried nor logged again; later clips
    // get the stored decoderError_.
    decoderTried_ = true;
    decoder_ = SdlMixerSession::Open("dummy", &decoderError_);
    if (!decoder_) Log::Warning("audio: silent device cannot decode clips: " + decoderError_);
  }
  if (!decoder_) {
    *reason = decoderError_;
    return nullptr;
  }
  return decoder_->Decode(resourcePath, filePath, reason);
}

void SilentAudioDevice::Advance(double seconds) {
  // The negated comparison also turns away NaN, which would otherwise stay in carrySeconds_ for
  // good.
  if (!(seconds > 0.0)) return;
  const double total = carrySeconds_ + seconds;
  const double rate = Voices().Format().sampleRate;
  // The small bias keeps a step like 0.02 s from landing one frame short through rounding.
  const auto frames = static_cast<int64_t>(std::floor(total * rate + 1e-6));
  // At 44100 Hz a step of 0.0001 s is 4.41 frames: 4 are applied and 0.41 of a frame is carried.
  carrySeconds_ = total - static_cast<double>(frames) / rate;
  Voices().Advance(frames);
}

}  // namespace engine
