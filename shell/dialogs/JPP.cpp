/*
 * Runs the start-up gate as a chain: OnStart or onEnter leads to openGame, which notifies the
 * host, shows the health page and schedules the scene load. The stored agreement lets later starts
 * skip the policy page.
 */
#include "shell/dialogs/JPP.h"

#include "engine/assets/Preferences.h"
#include "engine/core/SceneManager.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "shell/scenes/ShellScenes.h"

namespace {

void Show(engine::Component* part, bool show) {
  if (part) part->Owner().SetActive(show);
}

}  // namespace

void JPP::OnStart() {
  if (engine::Preferences::GetString(AgreeKey) == Agreed)
    openGame();
  else if (ppView)
    ppView->SetActive(true);
}

void JPP::showPP() {
  ClientIdeSystem::Control(ClientIde::Yscl);
}

void JPP::onExit() {
  ClientIdeSystem::Control(ClientIde::Quit);
}

void JPP::onEnter() {
  engine::Preferences::SetString(AgreeKey, Agreed);
  openGame();
}

void JPP::openGame() {
  ClientIdeSystem::Control(ClientIde::EnterGame);
  showHealthAdvice();
}

void JPP::showHealthAdvice() {
  if (ppView) ppView->SetActive(false);
  // These parts stay hidden until the answer supplies their content, so without an answer the page
  // shows none of them.
  Show(AGE.Get(), false);
  Show(SCI_author.Get(), false);
  Show(SCI_number.Get(), false);
  if (hdView) hdView->SetActive(true);
  engine::Ref<JPP> self(this);
  ClientIdeSystem::Control(ClientIde::ChannelInfo, [self](const ChannelObj& channel) {
    if (!self) return;
    const int age = channel.AGE();
    // A rating outside 1 to 4, or without a sprite, leaves the image hidden; rating 3 uses
    // AGEImgArr[2].
    if (age >= 1 && age <= 4 && self->AGE && age <= static_cast<int>(self->AGEImgArr.size())) {
      self->AGE->sprite = self->AGEImgArr[age - 1];
      Show(self->AGE.Get(), true);
    }
    if (!channel.SCIauthor().empty() && self->SCI_author) {
      self->SCI_author->SetText(channel.SCIauthor());
      Show(self->SCI_author.Get(), true);
    }
    if (!channel.SCInumber().empty() && self->SCI_number) {
      self->SCI_number->SetText(channel.SCInumber());
      Show(self->SCI_number.Get(), true);
    }
  });
  // Timed from here and not from the host's answer, so a slow host does not hold up the game.
  CallLater([this] { JumpGameScene(); }, HealthAdviceSeconds);
}

void JPP::JumpGameScene() {
  engine::SceneManager::Load(ShellScenes::StartSceneIndex);
}
