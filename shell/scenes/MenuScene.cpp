#include "shell/scenes/MenuScene.h"

#include "engine/core/Clock.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "persistence/SaveDataManager.h"
#include "shell/UIManager.h"
#include "shell/panels/MainPanel.h"

void MenuScene::OnStart() {
  engine::Time::SetTimeScale(1);
  UIManager::Instance().ShowPanel<MainPanel>();
  CallLater([this] { ShowAd(); }, ShowAdDelaySeconds);
  if (SaveDataManager* progress = SaveDataManager::I()) progress->GetStageOrder();
}

void MenuScene::ShowAd() {
  ClientIdeSystem::Control(ClientIde::ReqOperate, 1);
}
