#pragma once
// The template layer's audio manager: one effect source and one music source, both placed in
// the scene, with their own stored volumes "SeVolume" and "BgmVolume" (0..1, absent 1.0).
// Effects are "SE/<name>" and music "BGM/<name>" (the resource folders of GlobalResourcesPath).
// A scene singleton (persistent by default): reach it through AudioManager::I(). Its volumes
// sit under the engine's master volume like every other sound. Main loop only.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/ResourceCommon.h"
#include "foundation/SceneSingleton.h"

class AudioManager final : public SceneSingleton<AudioManager> {
 public:
  static constexpr const char* SeVolumeKey = "SeVolume";
  static constexpr const char* BgmVolumeKey = "BgmVolume";

  // Set in the scene (read only when a sound is played).
  engine::Ref<engine::AudioSource> seSource;
  engine::Ref<engine::AudioSource> bgmSource;

  engine::AudioSource* SESource() const { return seSource.Get(); }
  engine::AudioSource* BgmSource() const { return bgmSource.Get(); }

  // Stored volumes, 0..1, 1.0 when never stored. Writing stores the value and nothing else.
  float SeVolume() const;
  void SeVolume(float volume);
  float BgmVolume() const;
  void BgmVolume(float volume);

  // Plays "SE/<seName>" on the effect source at SeVolume; a missing clip does nothing.
  void PlaySE(const std::string& seName, bool isLoop);
  void StopSE();
  // Stores the effect volume for the next PlaySE; an effect already playing keeps its volume.
  void SetSEVolume(float volume);

  // Plays "BGM/<name>" on the music source at BgmVolume and answers true. When the source
  // already holds a clip of that name it answers false and leaves the music as it is; a
  // missing clip also answers false and changes nothing. Every load type reads the built-in
  // assets.
  bool PlayBGM(const std::string& name, bool isLoop, AssetLoadType loadType);
  // Stops the music and clears its clip, so the next PlayBGM starts from the top.
  void StopBGM();
  void PauseBGM();
  void UnPauseBGM();
  bool IsBGMPlaying() const;
  // Stores the music volume and applies it to the music source at once.
  void SetBgmVolume(float volume);

  const char* TypeName() const override { return "AudioManager"; }
};
