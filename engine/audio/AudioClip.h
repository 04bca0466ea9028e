#pragma once
// One decoded sound, held in the device's sample format so that voices mix it without
// conversion. Immutable once built; shared by every source that plays it. An asset of the
// resource store while an audio system runs (ClipCache).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// The sample layout every clip and the mixer share: signed 16-bit, interleaved channels.
struct AudioFormat {
  int sampleRate = 44100;  // frames per second
  int channels = 2;
};

class AudioClip : public Asset {
 public:
  // samples: frames × format.channels interleaved values.
  AudioClip(std::string path, AudioFormat format, std::vector<int16_t> samples);

  // Resource path it was loaded from ("Sounds/Button").
  const std::string& Path() const { return path_; }
  // The part of the path after the last "/" ("Button").
  const std::string& Name() const { return name_; }
  const AudioFormat& Format() const { return format_; }
  const std::vector<int16_t>& Samples() const { return samples_; }
  int64_t Frames() const;
  // Seconds.
  double Length() const;
  // Largest absolute sample as a fraction of full scale, 0..1.
  float Peak() const;

 private:
  std::string path_;
  std::string name_;
  AudioFormat format_;
  std::vector<int16_t> samples_;
};

}  // namespace engine
