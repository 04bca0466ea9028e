#pragma once
// The one set of stored sound values both sound players use, and how they combine.
//
// Two switches, the shell's: "GameMusicValue" and "GameSoundValue" (0 off, 1 on; the shell's
// settings dialog turns both on or off together). Two levels, the template's: "BgmVolume" and
// "SeVolume" (0..1; the template settings screen's volume steps set both). Every sound plays
// at its switch times its level, whichever player plays it:
//   effects (BKMusic one-shots and numbered sources, AudioManager::PlaySE) at
//     GameSoundValue x SeVolume;
//   music (BKMusic::PlayMusic, AudioManager::PlayBGM) at GameMusicValue x BgmVolume;
// and all of it under the engine's master volume, which follows the switches: 0 when both are
// off, else 1. Absent values read 1 (sound on, full level). A stored value outside 0..1 is
// clamped, one that is not a number reads 1; either is logged once per key and process, and
// the stored value is left as it is. All values survive restarts.
#include <string>

struct SoundLevels {
  static constexpr const char* MusicSwitchKey = "GameMusicValue";
  static constexpr const char* SoundSwitchKey = "GameSoundValue";
  static constexpr const char* MusicLevelKey = "BgmVolume";
  static constexpr const char* EffectLevelKey = "SeVolume";

  // A stored value of one of the keys above, sanitised as described.
  static float Read(const std::string& key);
  // Stores `value` (clamped to 0..1) under `key` and writes the store to disk.
  static void Write(const std::string& key, float value);

  static float EffectVolume();  // GameSoundValue x SeVolume
  static float MusicVolume();   // GameMusicValue x BgmVolume
  // The engine's master volume from the switches, and both players' music sources at
  // MusicVolume: what changing a switch or a level does to sound already playing.
  static void Apply();
};
