#include "shell/panels/WinPanel.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "persistence/SaveDataManager.h"
#include "shell/BrawnManager.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/ResultTexts.h"
#include "shell/panels/StageFlow.h"
#include "shell/scenes/ShellScenes.h"

void WinPanel::Init() {
  UI = IInGameUI::Find();
  ResultTexts::Fill(UI, HighScore.Get(), TargetScore.Get());
  OnClick(nextBtn, [this] { Next(); });
  OnClick(restartBtn, [this] { Restart(); });
  OnClick(homeBtn, [this] { GoHome(); });
}

void WinPanel::ShowPanel() {
  BasePanel::ShowPanel();
  PlaySound("Sounds/Win");
  BrawnManager& wallet = BrawnManager::Instance();
  // The level just won is the played stage order + 1, however the run was started (and
  // whatever tempLevelId a fresh process began with).
  SaveDataManager* progress = SaveDataManager::I();
  const int won = progress ? progress->GetStageOrder() + 1 : wallet.tempLevelId;
  if (won >= wallet.Levels()) wallet.NextLevel();
  AdShow::AdWin();
  ClientIdeSystem::Control(ClientIde::ReqOperate, 3);
}

void WinPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdInGame();
}

void WinPanel::Next() {
  engine::Time::SetTimeScale(1);
  BrawnManager& wallet = BrawnManager::Instance();
  if (wallet.Brawns() <= 0) {
    StageFlow::OpenEnergyPanel();
    return;
  }
  // Two stores, written in this order: the stage order (progress file) first, then the brawn
  // (preferences). A kill between the two leaves the next stage reached with its brawn not
  // yet spent, never a brawn spent on a stage order that stayed.
  if (SaveDataManager* progress = SaveDataManager::I()) {
    const int order = progress->GetStageOrder();
    progress->UpdateStageOrder(order > LevelCount ? 1 : order + 1);
  }
  wallet.SetBrawns(wallet.Brawns() - 1);
  wallet.tempLevelId += 1;
  if (wallet.Levels() > LevelCount) wallet.tempLevelId = 1;
  engine::SceneManager::Load(ShellScenes::Load);
  AdShow::AdInGame();
}

void WinPanel::Restart() {
  StageFlow::Restart();
}

void WinPanel::GoHome() {
  StageFlow::GoHome();
}
