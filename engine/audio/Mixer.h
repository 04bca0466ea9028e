#pragma once
// The table of playing voices and the software mix of them. Both devices drive the same table:
// the SDL device mixes it on its audio thread, the silent device only moves it on in time, so
// what is playing, where and for how long reads the same on both.
//
// Thread safety: every method may be called from any thread; one lock guards the table.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Names one voice. A handle goes stale when its voice stops (by Stop, or when a one-shot ends);
// stale handles read as stopped and are ignored by every setter.
struct VoiceHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: no voice
  explicit operator bool() const { return generation != 0; }
};

struct VoiceSettings {
  float volume = 1.0f;  // 0..1, linear gain
  bool loop = false;
  bool muted = false;      // silent while muted; keeps its volume
  double startTime = 0.0;  // seconds into the clip
};

// A snapshot of one voice, for tests and tools.
struct VoiceInfo {
  VoiceHandle handle;
  std::string clipPath;
  double time = 0.0;    // seconds into the clip
  double length = 0.0;  // seconds
  float volume = 1.0f;
  bool loop = false;
  bool muted = false;
  bool paused = false;
};

class Mixer {
 public:
  explicit Mixer(AudioFormat format);

  const AudioFormat& Format() const { return format_; }

  // Starts clip (in this mixer's format). Returns a null handle for a null clip.
  VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
  void Stop(VoiceHandle voice);
  void StopAll();
  void SetPaused(VoiceHandle voice, bool paused);
  void SetVolume(VoiceHandle voice, float volume);  // clamped to 0..1
  void SetMuted(VoiceHandle voice, bool muted);
  void SetLoop(VoiceHandle voice, bool loop);
  // Seconds into the clip, clamped to [0, length].
  void SetTime(VoiceHandle voice, double seconds);

  // Started and not yet stopped or ended (a paused voice is active).
  bool IsActive(VoiceHandle voice) const;
  bool IsPaused(VoiceHandle voice) const;
  // Seconds into the clip; 0 for a stale handle.
  double Time(VoiceHandle voice) const;
  std::optional<VoiceInfo> Info(VoiceHandle voice) const;
  // Every active voice, in slot order.
  std::vector<VoiceInfo> Voices() const;

  // Gain applied on top of every voice, clamped to 0..1.
  void SetMasterVolume(float volume);
  float MasterVolume() const;

  // Moves every unpaused voice on by frames without producing sound; one-shots that reach
  // their end stop, loops wrap.
  void Advance(int64_t frames);
  // Writes frames × channels mixed samples to out and moves voices on as Advance does. Gain
  // changes and stops are ramped over the buffer so they do not click.
  void Mix(int16_t* out, int frames);

 private:
  enum class State { Free, Playing, Releasing };
  struct Voice {
    State state = State::Free;
    uint32_t generation = 1;
    std::shared_ptr<const AudioClip> clip;
    int64_t position = 0;  // frames into the clip
    VoiceSettings settings;
    bool paused = false;
    float gain = 0.0f;  // gain reached at the end of the last mixed buffer
  };

  Voice* Find(VoiceHandle voice);
  const Voice* Find(VoiceHandle voice) const;
  float TargetGain(const Voice& voice) const;
  // The frame `seconds` into `clip`, clamped to [0, its length]; NaN is its start.
  int64_t FrameAt(const AudioClip& clip, double seconds) const;
  VoiceInfo Describe(uint32_t slot, const Voice& voice) const;
  void Free(Voice& voice);
  // Mixes one voice into accumulator; returns false when the voice has finished.
  bool MixVoice(Voice& voice, float* accumulator, int frames);

  AudioFormat format_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<float> accumulator_;
  float masterVolume_ = 1.0f;
};

}  // namespace engine
