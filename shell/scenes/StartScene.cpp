/*
 * Sets the time scale to 1, shows the start panel and logs one line.
 */
#include "shell/scenes/StartScene.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "shell/UIManager.h"
#include "shell/panels/StartPanel.h"

void StartScene::OnStart() {
  engine::Time::SetTimeScale(1);
  UIManager::Instance().ShowPanel<StartPanel>();
  engine::Log::Info("print: ?????????????????????????");
}
