/*
 * Plays the shell's sounds in two ways: on sources placed in the scene, and on temporary tagged
 * objects made by CreateSoundObject. The voice loop is a chain: PlayVoiceLine starts a line and a
 * NextVoiceLine routine, which waits out the clip and calls PlayVoiceLine again. ClaerVoice breaks
 * that chain and removes the tagged objects. Volumes are read from SoundLevels, so switches are
 * stored first and then applied.
 */
#include "host/audio/BKMusic.h"

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "host/audio/SoundClip.h"
#include "host/audio/SoundLevels.h"
#include "host/audio/TimedRemoval.h"

namespace {

// The wallet store's switch keys. This layer sits below the shell, so it reads and writes the
// preference store directly (SoundLevels); the store is the authority the wallet store reads
// through too.
constexpr const char* MusicPPName = SoundLevels::MusicSwitchKey;
constexpr const char* SoundPPName = SoundLevels::SoundSwitchKey;

// Climbs to the topmost ancestor, since the player may sit on a child object while the whole tree
// has to be kept.
engine::GameObject& RootOf(engine::GameObject& object) {
  engine::Transform* t = &object.GetTransform();
  while (t->Parent()) t = t->Parent();
  return t->Owner();
}

}  // namespace

void BKMusic::OnWake() {
  if (BKMusic* other = Instance(); other && other != this) {
    engine::GameObject::Destroy(&Owner());
    return;
  }
  instance = this;
  // Sound is on at the first launch; after that the player's choice is kept.
  for (const char* key : {SoundPPName, MusicPPName})
    if (!engine::Preferences::HasKey(key)) SoundLevels::Write(key, 1.0f);
  // Runs after the missing switches are stored and after instance is set, because Apply finds this
  // player's music source through Instance().
  SoundLevels::Apply();
  engine::SceneManager::KeepAcrossLoads(&RootOf(Owner()));
}

engine::GameObject* BKMusic::CreateSoundObject(std::shared_ptr<const engine::AudioClip> clip,
                                               bool loop) {
  engine::GameObject* object = engine::GameObject::Create(SoundObjectName);
  object->SetTag(SoundObjectTag);
  auto* source = object->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{
      .clip = std::move(clip), .volume = SoundLevels::EffectVolume(), .loop = loop});
  source->Play();
  return object;
}

engine::GameObject* BKMusic::PlaySound(const std::string& res) {
  return PlaySound(res, OneShotSeconds);
}

engine::GameObject* BKMusic::PlaySound(const std::string& res, float desTime) {
  engine::GameObject* object = CreateSoundObject(LoadSoundClip(res), false);
  object->AddComponent<TimedRemoval>(desTime);
  return object;
}

engine::GameObject* BKMusic::PlayLoopingSound(const std::string& res) {
  return CreateSoundObject(LoadSoundClip(res), true);
}

void BKMusic::PlaySound(int num) {
  // The sign is tested before the cast to size_t, where -1 would turn into a huge index.
  engine::AudioSource* source = num >= 0 && num < static_cast<int>(BtnSources.size())
                                    ? BtnSources[static_cast<size_t>(num)].Get()
                                    : nullptr;
  if (!source) {
    engine::LogLine(engine::LogLevel::Warning)
        << "BKMusic: no effect source number " << num << " (" << BtnSources.size() << " placed)";
    return;
  }
  // Rewinding lets a repeated call restart the effect instead of continuing it.
  source->Pause();
  source->SetTime(0.0f);
  source->SetVolume(SoundLevels::EffectVolume());
  source->SetMute(false);
  source->SetLoop(false);
  source->Play();
}

void BKMusic::PlayMusic(const std::string& res) {
  engine::AudioSource* source = bgmSource.Get();
  if (!source) {
    engine::Log::Warning("BKMusic: no music source is placed; '" + res + "' is not played");
    return;
  }
  source->Pause();
  source->SetTime(0.0f);
  source->SetVolume(SoundLevels::MusicVolume());
  source->SetMute(false);
  // Set without a name check, so asking for the current track restarts it, unlike
  // AudioManager::PlayBGM. A null clip still replaces the old one.
  source->SetClip(LoadSoundClip(res));
  source->Play();
}

void BKMusic::PlayVoice() {
  // Tested once, when the loop starts. Later picks index 0 to 3 of the list as it is then, so it
  // must keep four entries while the loop runs.
  if (talkVoiceRes.size() < static_cast<size_t>(VoiceChoices)) {
    engine::LogLine(engine::LogLevel::Warning)
        << "BKMusic: the voice loop needs " << VoiceChoices << " voice lines, "
        << talkVoiceRes.size() << " are set";
    return;
  }
  PlayVoiceLine([this] {
    const int r = engine::Random::Range(0, VoiceChoices);
    return LoadSoundClip(VoiceFolder + talkVoiceRes[static_cast<size_t>(r)]);
  });
}

void BKMusic::PlayVoice(std::vector<std::shared_ptr<const engine::AudioClip>> audioClips) {
  if (audioClips.empty()) {
    engine::Log::Warning("BKMusic: the voice loop was given no clips");
    return;
  }
  // The clips move into the closure, which keeps them alive for as long as the loop runs.
  PlayVoiceLine([clips = std::move(audioClips)] {
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  });
}

void BKMusic::PlayVoiceLine(const ClipPick& pick) {
  std::shared_ptr<const engine::AudioClip> clip = pick();
  // The length is read before the clip is moved away. A null clip gives a wait of 0 seconds, so
  // the loop goes on to another pick.
  const float seconds = clip ? static_cast<float>(clip->Length()) : 0.0f;
  engine::GameObject* line = CreateSoundObject(std::move(clip), false);
  // This flag is never cleared, so after ClaerVoice the new object is dropped and no further line
  // is scheduled.
  if (isStopVoice) {
    engine::GameObject::Destroy(line);
    return;
  }
  StartRoutine(NextVoiceLine(seconds, line, pick));
}

// The pick is taken by value because the caller's closure may be gone when the wait ends. The Ref
// allows for the previous object being destroyed meanwhile.
engine::Routine BKMusic::NextVoiceLine(float seconds, engine::Ref<engine::GameObject> previous,
                                       ClipPick pick) {
  co_await engine::WaitSeconds{seconds};
  PlayVoiceLine(pick);
  // For a 2 s clip the next line starts at 2 s and this object goes at 3 s.
  if (engine::GameObject* line = previous.Get()) line->AddComponent<TimedRemoval>(OneShotSeconds);
}

void BKMusic::ClaerVoice() {
  StopAllRoutines();
  isStopVoice = true;
  // Sources placed in the scene are reached only if they carry the tag; StopSounds silences those
  // through the volumes.
  for (engine::GameObject* object : engine::GameObject::FindAllWithTag(SoundObjectTag))
    engine::GameObject::Destroy(object);
}

void BKMusic::StopSounds() {
  SoundLevels::Write(MusicPPName, 0.0f);
  SoundLevels::Write(SoundPPName, 0.0f);
  SoundLevels::Apply();
  ClaerVoice();
}

// The voice loop stays stopped, and removed looping sounds are not made again. Music only had its
// volume set to 0, so restoring the volume is enough.
void BKMusic::OpenSounds() {
  SoundLevels::Write(MusicPPName, 1.0f);
  SoundLevels::Write(SoundPPName, 1.0f);
  SoundLevels::Apply();
}
