#pragma once
// A sound emitter on an object: one clip, its volume, looping and mute, and at most one voice
// playing it. The voice stops when the source is disabled, its object deactivated or destroyed.
// Without an AudioSystem (or without a clip) every call is silent and harmless.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

struct AudioSourceSettings {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;  // 0..1
  bool loop = false;
  bool mute = false;
  bool playOnWake = false;  // starts the clip when the source first wakes
};

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioSourceSettings settings);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& Clip() const { return settings_.clip; }
  // Changing the clip stops the current voice and rewinds to 0.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float Volume() const { return settings_.volume; }
  void SetVolume(float volume);  // clamped to 0..1; applies to a playing voice at once
  bool Loop() const { return settings_.loop; }
  void SetLoop(bool loop);
  bool Mute() const { return settings_.mute; }
  void SetMute(bool mute);
  bool PlayOnWake() const { return settings_.playOnWake; }
  void SetPlayOnWake(bool playOnWake) { settings_.playOnWake = playOnWake; }

  // Starts the clip: a paused source resumes from where it stands (Time()), a playing one
  // restarts from 0, a stopped one starts from Time() (0 unless SetTime was called).
  void Play();
  // Stops and rewinds to 0.
  void Stop();
  void Pause();
  void UnPause();
  // A voice is sounding (not paused, not ended).
  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the clip. A one-shot that has ended reads 0.
  float Time() const;
  // Seconds, clamped to the clip; on a stopped source it is where the next Play starts.
  void SetTime(float seconds);

  // The voice behind the source (for tests and tools); stale once it has stopped.
  VoiceHandle Voice() const { return voice_; }

  std::unique_ptr<Component> Clone() const override;
  const char* TypeName() const override { return "AudioSource"; }

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  // The running system's voices, or null without a system.
  Mixer* Voices() const;
  // The same, only while this source's voice is active.
  const Mixer* VoicesIfActive() const;

  AudioSourceSettings settings_;
  VoiceHandle voice_;
  float startTime_ = 0.0f;  // seconds; where Play starts a stopped source
};

}  // namespace engine
