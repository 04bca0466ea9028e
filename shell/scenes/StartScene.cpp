/*
 * Releases time that an earlier scene may have left held, then brings up the start panel.
 */
#include "shell/scenes/StartScene.h"

#include "engine/core/Log.h"
#include "foundation/GameTimeScale.h"
#include "shell/UIManager.h"
#include "shell/panels/StartPanel.h"

void StartScene::OnStart() {
  GameTimeScale::ReleaseAll();
  UIManager::Instance().ShowPanel<StartPanel>();
  engine::Log::Info("print: ?????????????????????????");
}
