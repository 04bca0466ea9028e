/*
 * Releases held time before the main panel shows, then leaves the back key to the panels, with no
 * fallback here.
 */
#include "shell/scenes/MenuScene.h"

#include "foundation/GameTimeScale.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "persistence/SaveDataManager.h"
#include "shell/BackKey.h"
#include "shell/UIManager.h"
#include "shell/panels/MainPanel.h"

void MenuScene::OnStart() {
  GameTimeScale::ReleaseAll();
  UIManager::Instance().ShowPanel<MainPanel>();
  CallLater([this] { ShowAd(); }, ShowAdDelaySeconds);
  // The returned order is dropped: the call is made for the loading it triggers.
  if (SaveDataManager* progress = SaveDataManager::I()) progress->GetStageOrder();
}

void MenuScene::OnUpdate() {
  if (BackKey::WentDown()) UIManager::Instance().Back();
}

void MenuScene::ShowAd() {
  ClientIdeSystem::Control(ClientIde::ReqOperate, 1);
}
