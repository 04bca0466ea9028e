/*
 * Registers a scene whose loader makes the two sound players first, then the controller, then the
 * buttons. The controller is given no pointer to the players: it asks for them through their
 * static accessors whenever an entry runs. The view takes the controller by reference, because a
 * button is bound to an entry by its index.
 */
#include "content/soundboard/SoundBoard.h"

#include <string>
#include <vector>

#include "content/soundboard/SoundBoardController.h"
#include "content/soundboard/SoundBoardView.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "host/audio/AudioManager.h"
#include "host/audio/BKMusic.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

// The cheers of the voice loop, under "Sounds/".
const std::vector<std::string> VoiceLines = {"Voice/Great",   "Voice/Awesome", "Voice/NiceJump",
                                             "Voice/Perfect", "Voice/Amazing", "Voice/Wow"};

AudioSource* SourceUnder(GameObject* parent, const char* name) {
  return GameObject::Create(name, &parent->GetTransform())->AddComponent<AudioSource>();
}

void BuildPlayers() {
  GameObject* music = GameObject::Create("BKMusic");
  auto* player = music->AddComponent<BKMusic>();
  player->bgmSource = SourceUnder(music, "Bgm");
  player->talkVoiceRes = VoiceLines;

  GameObject* audio = GameObject::Create("AudioManager");
  auto* manager = audio->AddComponent<AudioManager>();
  manager->seSource = SourceUnder(audio, "Se");
  manager->bgmSource = SourceUnder(audio, "Bgm");
}

}  // namespace

void RegisterSoundBoard() {
  engine::SceneManager::Register("SoundBoard", -1, [] {
    BuildPlayers();
    auto* board = GameObject::Create("SoundBoard")->AddComponent<SoundBoardController>();
    // The controller's constructor has already filled its entries, so the view can lay out one
    // button per entry.
    BuildSoundBoardView(*board);
  });
}
