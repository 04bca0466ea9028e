/*
 * Plays one effect and one music track at a time on two sources placed in the scene. The volume of
 * a starting sound comes from SoundLevels, which multiplies a stored switch by a stored level. The
 * setters write to that same store, so a new level reaches a source only when a sound starts or
 * SoundLevels::Apply runs.
 */
#include "host/audio/AudioManager.h"

#include "engine/core/Log.h"
#include "foundation/GlobalPlayerPrefKey.h"
#include "host/audio/SoundClip.h"
#include "host/audio/SoundLevels.h"

namespace {

// The part of a resource path after the last "/".
std::string FileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

engine::AudioSource* Placed(const engine::Ref<engine::AudioSource>& source, const char* what) {
  if (engine::AudioSource* s = source.Get()) return s;
  engine::Log::Warning(std::string("AudioManager: no ") + what + " source is placed");
  return nullptr;
}

}  // namespace

// SeVolumeKey must stay the same text as SoundLevels::EffectLevelKey, or PlaySE would no longer
// follow this value.
float AudioManager::SeVolume() const {
  return SoundLevels::Read(SeVolumeKey);
}

void AudioManager::SeVolume(float volume) {
  SoundLevels::Write(SeVolumeKey, volume);
}

float AudioManager::BgmVolume() const {
  return SoundLevels::Read(BgmVolumeKey);
}

void AudioManager::BgmVolume(float volume) {
  SoundLevels::Write(BgmVolumeKey, volume);
}

void AudioManager::PlaySE(const std::string& seName, bool isLoop) {
  // Loaded before the source is touched, so a missing clip leaves the current effect playing.
  auto clip = LoadSoundClip(std::string(GlobalResourcesPath::SE) + "/" + seName);
  if (!clip) return;
  engine::AudioSource* source = Placed(seSource, "effect");
  if (!source) return;
  source->SetClip(std::move(clip));
  source->SetVolume(SoundLevels::EffectVolume());
  source->SetLoop(isLoop);
  source->Play();
}

void AudioManager::StopSE() {
  if (engine::AudioSource* source = Placed(seSource, "effect")) source->Stop();
}

void AudioManager::SetSEVolume(float volume) {
  engine::LogLine(engine::LogLevel::Info) << volume << "aaa";
  SeVolume(volume);
}

bool AudioManager::PlayBGM(const std::string& name, bool isLoop, AssetLoadType /*loadType*/) {
  engine::AudioSource* source = Placed(bgmSource, "music");
  if (!source) return false;
  const std::string path = std::string(GlobalResourcesPath::BGM) + "/" + name;
  // Only the last path part is compared: "town/night" gives "BGM/town/night" and matches a clip
  // named "night". A paused track still matches, so UnPauseBGM is what resumes it.
  if (source->Clip() && source->Clip()->Name() == FileName(path)) return false;
  auto clip = LoadSoundClip(path);
  if (!clip) return false;
  source->SetClip(std::move(clip));
  source->SetVolume(SoundLevels::MusicVolume());
  source->SetLoop(isLoop);
  source->Play();
  return true;
}

void AudioManager::StopBGM() {
  if (engine::AudioSource* source = Placed(bgmSource, "music")) {
    source->Stop();
    source->SetClip(nullptr);
  }
}

void AudioManager::PauseBGM() {
  if (engine::AudioSource* source = Placed(bgmSource, "music")) source->Pause();
}

void AudioManager::UnPauseBGM() {
  if (engine::AudioSource* source = Placed(bgmSource, "music")) source->UnPause();
}

bool AudioManager::IsBGMPlaying() const {
  // Read without Placed, so asking for the state never logs a warning.
  const engine::AudioSource* source = bgmSource.Get();
  return source && source->IsPlaying();
}

void AudioManager::SetBgmVolume(float volume) {
  // Stored first, because Apply reads the level back from the store.
  BgmVolume(volume);
  SoundLevels::Apply();
}
