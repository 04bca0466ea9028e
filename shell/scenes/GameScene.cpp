/*
 * Turns scene events into requests to UIManager and keeps no state of its own: the mark that the
 * tutorial has been shown lives in Preferences, so it outlasts this object.
 */
#include "shell/scenes/GameScene.h"

#include "engine/assets/Preferences.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "shell/BackKey.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/NewTutorialPanel.h"
#include "shell/panels/PausePanel.h"

void GameScene::OnWake() {
  ClientIdeSystem::Control(ClientIde::ReqOperate, 2);
}

void GameScene::OnStart() {
  CallLater([this] { ShowAd(); }, ShowAdDelaySeconds);
}

void GameScene::OnUpdate() {
  if (!BackKey::WentDown()) return;
  UIManager& ui = UIManager::Instance();
  if (!ui.Back()) ui.ShowPanel<PausePanel>();
}

void GameScene::ShowAd() {
  UIManager& ui = UIManager::Instance();
  ui.ShowPanel<GamePanel>();
  // A missing key reads as 0, so anything but a stored 1 brings the tutorial.
  if (engine::Preferences::GetInt(BrawnManager::PlayTimesPPName, 0) != 1) {
    ui.ShowPanel<NewTutorialPanel>();
    engine::Preferences::SetInt(BrawnManager::PlayTimesPPName, 1);
  }
}
