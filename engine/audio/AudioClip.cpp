/*
 * Wraps decoded samples as a clip and derives its name, length and peak from them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace engine {

AudioClip::AudioClip(std::string path, AudioFormat format, std::vector<int16_t> samples)
    : path_(std::move(path)), format_(format), samples_(std::move(samples)) {
  assert(format_.channels > 0 && format_.sampleRate > 0 && "a clip needs a real sample format");
  assert(samples_.size() % format_.channels == 0 && "samples must hold whole frames");
  const auto slash = path_.find_last_of('/');
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

int64_t AudioClip::Frames() const {
  // A frame holds one sample per channel: 88200 stereo samples are 44100 frames, one second at
  // 44100 Hz.
  return static_cast<int64_t>(samples_.size()) / format_.channels;
}

double AudioClip::Length() const {
  return static_cast<double>(Frames()) / format_.sampleRate;
}

float AudioClip::Peak() const {
  int peak = 0;
  // Widened to int because 32768, the magnitude of the lowest sample, does not fit 16 bits; it
  // yields exactly 1.0.
  for (int16_t s : samples_) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return static_cast<float>(peak) / 32768.0f;
}

}  // namespace engine
