#include "shell/panels/GamePanel.h"

#include "engine/core/GameObject.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/PausePanel.h"
#include "shell/panels/StageFlow.h"

void GamePanel::ShowPanel() {
  Owner().SetActive(true);
}

void GamePanel::HidePanel(std::function<void()> cellBack) {
  Owner().SetActive(false);
  BasePanel::HidePanel(std::move(cellBack));
}

bool GamePanel::Back() {
  UIManager::Instance().ShowPanel<PausePanel>();
  return true;
}

void GamePanel::Init() {
  Str = AdShow::AdFanYi("分数: ", "Score: ");
  UI = IInGameUI::Find();
  // The player's view-model is taken from the first child only; without it player stays null and
  // the jump handlers skip the player calls.
  if (engine::GameObject* body = engine::GameObject::FindByName(PlayerObject);
      body && body->GetTransform().ChildCount() > 0)
    player = body->GetTransform().Child(0)->Owner().GetComponent<PlayerViewModel>();
  RefreshScore();

  OnClick(pauseBtn, [] { UIManager::Instance().ShowPanel<PausePanel>(); });
  if (restartBtn)
    restartBtn->AddClickListener([] {
      AdShow::AdInGame();
      if (StageFlow::SpendAndReload()) PlayButtonSound();
    });
  engine::Ref<GamePanel> self(this);
  if (jumpBtn) {
    jumpBtn->onTouchDown = [self] {
      if (!self) return;
      if (self->player) self->player->ActionButtonPress();
      AdShow::AdInGame();
      PlaySound("Sounds/Quorbelin");
    };
    jumpBtn->onTouchUp = [self] {
      if (self && self->player) self->player->ActionButtonRelease();
    };
  }
  if (jumpBtn1)
    jumpBtn1->AddClickListener([self] {
      if (!self) return;
      self->JumpBool = true;
      // Lowers the flag again one second after the click.
      self->CallLater(
          [self] {
            if (self) self->Jummmmmp();
          },
          JumpFlagSeconds);
    });
}

void GamePanel::RefreshScore() {
  if (NowScore && UI) NowScore->SetText(Str + std::to_string(UI->GetScore()));
}

void GamePanel::OnUpdate() {
  UI = IInGameUI::Find();  // the game scene owns it: never kept past this frame
  RefreshScore();
}
