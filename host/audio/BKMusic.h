#pragma once
// The shell's sound player, a script on a persistent scene object. It plays one-shot effects
// on short-lived sound objects, numbered effect sources placed in the scene, the shell's music,
// a loop of random voice lines, and switches every sound off or on for the settings dialog.
//
// Volumes come from SoundLevels at the moment a sound starts: the shell's stored switches
// ("GameMusicValue", "GameSoundValue", 0 off or 1 on) times the template's levels ("BgmVolume",
// "SeVolume"). The engine's master volume follows the switches (SoundLevels::Apply).
//
// Sound objects are root objects of the active scene named "SoundTempObj", tagged
// "TempSounds", each with one AudioSource. A missing clip leaves the source silent (the clip
// cache logs it once per path); the object is still created and removed on time.
//
// Life: the first player to wake becomes Instance() for the rest of the process, stores both
// shell switches as 1 when they were never stored (sound is on at the first launch; later
// launches keep the player's choice), applies them to the master volume and is kept across
// scene loads. A later copy (a scene holding one is loaded again) removes its own object when
// it wakes, so the volumes the player chose during the session stay as they are.
// Main loop only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class BKMusic final : public engine::Behaviour {
 public:
  static constexpr const char* SoundObjectName = "SoundTempObj";
  static constexpr const char* SoundObjectTag = "TempSounds";
  static constexpr const char* VoiceFolder = "Sounds/";
  static constexpr float OneShotSeconds = 1.0f;  // game time a one-shot's object lives
  static constexpr int VoiceChoices = 4;         // the loop picks among the first four lines

  // Set in the scene (read only when a sound is played).
  engine::Ref<engine::AudioSource> bgmSource;                // music
  std::vector<engine::Ref<engine::AudioSource>> BtnSources;  // effects addressed by number
  std::vector<std::string> talkVoiceRes;                     // "Voice/Great": clips under "Sounds/"

  // The player, or null before one has woken (or after it was removed).
  static BKMusic* Instance() { return instance.Get(); }

  // One-shot effect at the stored sound volume on a new sound object removed after 1 s of
  // game time (or desTime seconds), even when the clip is longer. Returns the object.
  engine::GameObject* PlaySound(const std::string& res);
  engine::GameObject* PlaySound(const std::string& res, float desTime);
  // Plays BtnSources[num] from its start, once, unmuted, at the stored sound volume. A number
  // outside the list is logged and plays nothing.
  void PlaySound(int num);
  // Plays clip res on bgmSource from its start at the stored music volume.
  void PlayMusic(const std::string& res);

  // Voice loop: a random line among the first four of talkVoiceRes, then, when it has played
  // its length in game time, the next random line; each line's object is removed 1 s after
  // the next one starts. Once ClaerVoice has run, a call plays nothing and the loop never runs
  // again in this process.
  void PlayVoice();
  // The same loop over the given clips, each pick uniform among all of them.
  void PlayVoice(std::vector<std::shared_ptr<const engine::AudioClip>> audioClips);
  // Stops the voice loop for good and removes every sound object, cutting off one-shots too.
  void ClaerVoice();
  bool IsStopVoice() const { return isStopVoice; }

  // Every sound off: both shell switches stored as 0, master volume 0, voice loop stopped.
  void StopSounds();
  // Every sound on: both shell switches stored as 1, master volume 1, music at its level.
  void OpenSounds();

  // The local half of the host-mirrored looping effect: a sound object like PlaySound's whose
  // clip loops and which is never removed on a timer (ClaerVoice or a scene load removes it).
  // The host bridge sends the matching audio command itself.
  engine::GameObject* PlayLoopingSound(const std::string& res);

  const char* TypeName() const override { return "BKMusic"; }

 protected:
  void OnWake() override;

 private:
  using ClipPick = std::function<std::shared_ptr<const engine::AudioClip>()>;

  // A sound object playing clip once (or looping) at the stored sound volume.
  static engine::GameObject* CreateSoundObject(std::shared_ptr<const engine::AudioClip> clip,
                                               bool loop);
  void PlayVoiceLine(const ClipPick& pick);
  engine::Routine NextVoiceLine(float seconds, engine::Ref<engine::GameObject> previous,
                                ClipPick pick);

  static inline engine::Ref<BKMusic> instance;
  bool isStopVoice = false;
};
