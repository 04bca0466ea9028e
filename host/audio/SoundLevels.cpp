/*
 * Turns stored preferences into usable volumes and pushes them to the audio system and both
 * players' music sources. Read cleans a value on its way out and Write on its way in, so the
 * products stay within 0..1. Call Apply after Write when playing music should change.
 */
#include "host/audio/SoundLevels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/assets/Preferences.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "host/audio/AudioManager.h"
#include "host/audio/BKMusic.h"

namespace {

void LogOnce(const std::string& key, const std::string& what) {
  static std::set<std::string> logged;
  if (logged.insert(key).second) engine::Log::Warning("sound: " + key + " " + what);
}

void SetVolume(engine::AudioSource* source, float volume) {
  if (source) source->SetVolume(volume);
}

}  // namespace

float SoundLevels::Read(const std::string& key) {
  if (!engine::Preferences::HasKey(key)) return 1.0f;
  const float value = engine::Preferences::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  // Must precede the range test: NaN fails both comparisons there and would be returned as it is.
  if (!std::isfinite(value)) {
    LogOnce(key, "is not a number; using 1");
    return 1.0f;
  }
  if (value < 0.0f || value > 1.0f) {
    LogOnce(key, "is outside 0..1 (" + std::to_string(value) + "); clamped");
    return std::clamp(value, 0.0f, 1.0f);
  }
  return value;
}

void SoundLevels::Write(const std::string& key, float value) {
  // Any non-finite value, even negative infinity, is stored as 1.
  engine::Preferences::SetFloat(key, std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f);
  engine::Preferences::Save();
}

float SoundLevels::EffectVolume() {
  return Read(SoundSwitchKey) * Read(EffectLevelKey);
}

float SoundLevels::MusicVolume() {
  return Read(MusicSwitchKey) * Read(MusicLevelKey);
}

void SoundLevels::Apply() {
  // With music 0 and sound 1 the master is 1, and music is silenced by its own product of 0.
  const bool on = Read(MusicSwitchKey) > 0 || Read(SoundSwitchKey) > 0;
  if (engine::AudioSystem* audio = engine::AudioSystem::Current())
    audio->SetMasterVolume(on ? 1.0f : 0.0f);
  const float music = MusicVolume();
  if (BKMusic* shell = BKMusic::Instance()) SetVolume(shell->bgmSource.Get(), music);
  if (AudioManager* manager = AudioManager::I()) SetVolume(manager->bgmSource.Get(), music);
}
