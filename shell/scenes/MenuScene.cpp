#include "shell/scenes/MenuScene.h"

#include "engine/input/Input.h"
#include "foundation/GameTimeScale.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "persistence/SaveDataManager.h"
#include "shell/UIManager.h"
#include "shell/dialogs/ExitPanel.h"
#include "shell/panels/MainPanel.h"

void MenuScene::OnStart() {
  GameTimeScale::ReleaseAll();
  UIManager::Instance().ShowPanel<MainPanel>();
  CallLater([this] { ShowAd(); }, ShowAdDelaySeconds);
  if (SaveDataManager* progress = SaveDataManager::I()) progress->GetStageOrder();
}

void MenuScene::OnUpdate() {
  if (!engine::Input::GetKeyDown("Escape") && !engine::Input::GetButtonDown("joystick button 10"))
    return;
  UIManager& ui = UIManager::Instance();
  if (ui.IsLive(ExitPanel::PanelName)) return;
  if (ExitPanel* exit = ui.GetPanel<ExitPanel>()) exit->ShowPanel();
}

void MenuScene::ShowAd() {
  ClientIdeSystem::Control(ClientIde::ReqOperate, 1);
}
