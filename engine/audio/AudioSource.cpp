/*
 * Turns the settings of one emitter into calls on the running system's mixer. The source holds its
 * settings, a voice handle and a start time, while the mixer owns the voice and its position.
 * Setters store the value first and then pass it to the voice, so it also holds for the next Play
 * when nothing sounds. The mixer is looked up afresh on each use, so a source may outlive the
 * audio system.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Volume.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource(AudioSourceSettings settings) : settings_(std::move(settings)) {
  settings_.volume = ClampVolume(settings_.volume);
}

// The mixer holds its own reference to the clip, so a looping voice would play on without this
// Stop.
AudioSource::~AudioSource() {
  if (Mixer* mixer = Voices()) mixer->Stop(voice_);
}

Mixer* AudioSource::Voices() const {
  AudioSystem* system = AudioSystem::Current();
  return system ? &system->Voices() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  settings_.clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  settings_.volume = ClampVolume(volume);
  if (Mixer* mixer = Voices()) mixer->SetVolume(voice_, settings_.volume);
}

void AudioSource::SetLoop(bool loop) {
  settings_.loop = loop;
  if (Mixer* mixer = Voices()) mixer->SetLoop(voice_, loop);
}

void AudioSource::SetMute(bool mute) {
  settings_.mute = mute;
  if (Mixer* mixer = Voices()) mixer->SetMuted(voice_, mute);
}

// Resuming keeps the same voice and its position: a source paused at 1.5 s goes on from there.
// Other cases that have a clip start a new voice, which gets a new handle.
void AudioSource::Play() {
  Mixer* mixer = Voices();
  if (!mixer) {
    static bool told = false;
    // The flag is shared by all sources, so the warning appears once per run.
    if (!told) Log::Warning("audio: no audio system is running; sound sources stay silent");
    told = true;
    return;
  }
  if (!settings_.clip) return;
  if (mixer->IsActive(voice_)) {
    if (mixer->IsPaused(voice_)) {
      mixer->SetPaused(voice_, false);
      return;
    }
    mixer->Stop(voice_);
    startTime_ = 0.0f;
  }
  VoiceSettings voice;
  voice.volume = settings_.volume;
  voice.loop = settings_.loop;
  voice.muted = settings_.mute;
  voice.startTime = startTime_;
  voice_ = mixer->Play(settings_.clip, voice);
  // The start time serves one Play only. After SetTime(2) and Play, a second Play starts from 0.
  startTime_ = 0.0f;
}

void AudioSource::Stop() {
  if (Mixer* mixer = Voices()) mixer->Stop(voice_);
  voice_ = {};
  startTime_ = 0.0f;
}

void AudioSource::Pause() {
  if (Mixer* mixer = Voices()) mixer->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (Mixer* mixer = Voices()) mixer->SetPaused(voice_, false);
}

const Mixer* AudioSource::VoicesIfActive() const {
  const Mixer* mixer = voice_ ? Voices() : nullptr;
  return mixer && mixer->IsActive(voice_) ? mixer : nullptr;
}

bool AudioSource::IsPlaying() const {
  const Mixer* mixer = VoicesIfActive();
  return mixer && !mixer->IsPaused(voice_);
}

bool AudioSource::IsPaused() const {
  const Mixer* mixer = VoicesIfActive();
  return mixer && mixer->IsPaused(voice_);
}

// A handle whose voice has ended still counts as set and reads 0. Without a handle, the pending
// start time is the answer.
float AudioSource::Time() const {
  if (const Mixer* mixer = VoicesIfActive()) return static_cast<float>(mixer->Time(voice_));
  return voice_ ? 0.0f : startTime_;
}

void AudioSource::SetTime(float seconds) {
  if (VoicesIfActive()) {
    Voices()->SetTime(voice_, seconds);
    return;
  }
  // Drops the handle of an ended voice, or Time() would go on reading 0 instead of the new start.
  // With a 3 s clip, 5 becomes 3 and -1 becomes 0; without a clip the start is 0.
  voice_ = {};
  const float length = settings_.clip ? static_cast<float>(settings_.clip->Length()) : 0.0f;
  startTime_ = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, length);
}

// Copies the settings only, so the clone shares the clip but has no voice and starts at 0.
std::unique_ptr<Component> AudioSource::Clone() const {
  return std::make_unique<AudioSource>(settings_);
}

void AudioSource::OnWake() {
  if (settings_.playOnWake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
