/*
 * Connects the pause card's buttons to their actions: resume closes the card through the
 * UIManager, restart and home go through StageFlow.
 */
#include "shell/panels/PausePanel.h"

#include "engine/core/SceneManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/StageFlow.h"
#include "shell/scenes/ShellScenes.h"

void PausePanel::Init() {
  OnClick(restartBtn, [this] { Restart(); });
  OnClick(homeBtn, [this] { GoHome(); });
  OnClick(resumeBtn, [this] { Resume(); });
}

void PausePanel::ShowPanel() {
  BasePanel::ShowPanel();
  HoldGameTime();
  AdShow::AdPause();
}

void PausePanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  // The game is on screen again after the card, so the ad placement returns to the in-game one.
  AdShow::AdInGame();
}

void PausePanel::Restart() {
  StageFlow::Restart();
}

void PausePanel::GoHome() {
  StageFlow::GoHome();
}

void PausePanel::Resume() {
  UIManager::Instance().HidePanel<PausePanel>();
}
