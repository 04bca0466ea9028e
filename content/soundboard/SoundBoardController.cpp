/*
 * Drives the board from a table of entries, each pairing a key with a function that words its
 * caption and one that acts and answers a line for the log. Keys polled in OnUpdate and clicks
 * from the view both end in Press, so they behave alike. Captions are worked out from the players'
 * current state on every refresh. An entry also works by key while it has no label; labels arrive
 * later through ShowCaptionOn.
 */
#include "content/soundboard/SoundBoardController.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "host/audio/AudioManager.h"
#include "host/audio/BKMusic.h"
#include "host/audio/GlobalAudioPath.h"
#include "host/audio/SoundClip.h"

namespace {

using Entry = SoundBoardController::Entry;

// The board's scene holds both players; without them a press only logs.
constexpr const char* NoPlayer = "nothing: no sound player is loaded";
constexpr const char* NoManager = "nothing: no template audio manager is loaded";

// A one-shot through the shell player, kept for the whole clip (at least the screens' 1 s) so
// the board lets each sound be heard to its end.
std::string PlayWhole(const std::string& res) {
  BKMusic* player = BKMusic::Instance();
  if (!player) return NoPlayer;
  auto clip = LoadSoundClip(res);
  // The clip is loaded here only for its length. One that fails to load counts as 0 s, so the
  // minimum applies; a 2.5 s clip is kept for 2.5 s.
  const float seconds =
      std::max(BKMusic::OneShotSeconds, clip ? static_cast<float>(clip->Length()) : 0.0f);
  player->PlaySound(res, seconds);
  return res;
}

// Reads the master volume instead of keeping a flag, so a change made elsewhere shows up too.
// Without an audio system the sound counts as off.
bool SoundIsOn() {
  engine::AudioSystem* audio = engine::AudioSystem::Current();
  return audio && audio->MasterVolume() > 0.0f;
}

// "Voice/Great" -> "Great".
std::string ShortName(const std::string& path) {
  // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole path comes back.
  return path.substr(path.rfind('/') + 1);
}

Entry Effect(std::string key, std::string caption, std::string res) {
  return {std::move(key), [caption] { return caption; }, [res] { return PlayWhole(res); }};
}

}  // namespace

SoundBoardController::SoundBoardController() {
  entries_ = {
      Effect("1", "Button click", "Sounds/Button"),
      Effect("2", "Jump whoosh", "Sounds/Quorbelin"),
      Effect("3", "Bright tap", "Sounds/FDBtn"),
      Effect("4", "Win fanfare", "Sounds/Win"),
      Effect("5", "Lost phrase", "Sounds/Lost"),
      {"6", [] { return std::string("Template pop"); },
       [] {
         AudioManager* manager = AudioManager::I();
         if (!manager) return std::string(NoManager);
         manager->PlaySE(GlobalAudioPath::SE::COMMONBTN, false);
         return std::string("SE/") + GlobalAudioPath::SE::COMMONBTN;
       }},
      {"7",
       [this] {
         BKMusic* player = BKMusic::Instance();
         // The empty check must come before the remainder below, which would otherwise divide by
         // zero.
         if (!player || player->talkVoiceRes.empty()) return std::string("Voice line");
         const auto& lines = player->talkVoiceRes;
         // Reads the counter without moving it, so the caption names the line the next press will
         // play.
         return "Voice: " + ShortName(lines[nextVoiceLine_ % lines.size()]);
       },
       [this] {
         BKMusic* player = BKMusic::Instance();
         if (!player || player->talkVoiceRes.empty()) return std::string(NoPlayer);
         const auto& lines = player->talkVoiceRes;
         // The counter only grows and the remainder wraps it: with six lines, counts 0 to 5 play
         // them in order and count 6 gives 6 % 6 = 0, the first again.
         return PlayWhole(BKMusic::VoiceFolder + lines[nextVoiceLine_++ % lines.size()]);
       }},
      {"8",
       [this] {
         BKMusic* player = BKMusic::Instance();
         if (player && player->IsStopVoice()) return std::string("Voice loop ended");
         return std::string(voiceLoopStarted_ ? "Stop voice loop" : "Start voice loop");
       },
       [this] {
         BKMusic* player = BKMusic::Instance();
         if (!player) return std::string(NoPlayer);
         // Asked before voiceLoopStarted_, which stays true once set and so cannot tell a running
         // loop from an ended one.
         if (player->IsStopVoice())
           return std::string("nothing: the voice loop has ended for good");
         if (voiceLoopStarted_) {
           player->ClaerVoice();
           return std::string("voice loop stopped for good");
         }
         voiceLoopStarted_ = true;
         player->PlayVoice();
         return std::string("voice loop started");
       },
       true},
      {"9", [] { return std::string(SoundIsOn() ? "Sound is on" : "Sound is off"); },
       [] {
         BKMusic* player = BKMusic::Instance();
         if (!player) return std::string(NoPlayer);
         // Uses the same test as the caption, so the press turns the sound the opposite way from
         // the state shown.
         if (SoundIsOn()) {
           player->StopSounds();
           return std::string("all sound off");
         }
         player->OpenSounds();
         return std::string("all sound on");
       },
       true},
      {"M",
       [] {
         AudioManager* manager = AudioManager::I();
         return std::string(manager && manager->IsBGMPlaying() ? "Music is on" : "Music is off");
       },
       [] {
         AudioManager* manager = AudioManager::I();
         if (!manager) return std::string(NoManager);
         if (manager->IsBGMPlaying()) {
           manager->StopBGM();
           return std::string("music off");
         }
         manager->PlayBGM("Home", true, AssetLoadType::Builtin);
         return std::string("music on: BGM/Home");
       },
       true},
  };
  // One empty slot per entry, index for index. ShowCaptionOn writes by index without a check, so
  // the slots must exist before the view is built.
  labels_.resize(entries_.size());
}

std::string SoundBoardController::KeyedCaption(size_t index) const {
  return entries_[index].key + "   " + entries_[index].caption();
}

void SoundBoardController::Press(size_t index) {
  // The action runs before the refresh because it may change what the captions say, such as the
  // next voice line or a switch's state.
  const std::string done = entries_[index].press();
  engine::Log::Info("soundboard: " + entries_[index].key + ": " + done);
  RefreshCaptions();
}

void SoundBoardController::ShowCaptionOn(size_t index, engine::UiLabel* label) {
  labels_[index] = label;
  label->SetText(KeyedCaption(index));
}

void SoundBoardController::RefreshCaptions() {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (engine::UiLabel* label = labels_[i].Get()) label->SetText(KeyedCaption(i));
}

void SoundBoardController::OnUpdate() {
  // Two keys pressed in the same frame both run, in table order.
  for (size_t i = 0; i < entries_.size(); ++i)
    if (engine::Input::GetKeyDown(entries_[i].key)) Press(i);
  RefreshCaptions();  // states also change on their own (the voice loop ending, sound off)
}
