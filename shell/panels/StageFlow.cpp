/*
 * Carries out the scene changes asked for by the stage cards and the play button, checking the
 * energy before a stage starts again.
 */
#include "shell/panels/StageFlow.h"

#include "engine/core/SceneManager.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/PanelNames.h"
#include "shell/panels/PausePanel.h"
#include "shell/scenes/ShellScenes.h"

void StageFlow::OpenEnergyPanel() {
  UIManager::Instance().ShowPanel(PanelNames::BrawnPanel);
}

bool StageFlow::SpendAndReload() {
  BrawnManager& wallet = BrawnManager::Instance();
  if (wallet.Brawns() <= 0) {
    OpenEnergyPanel();
    return false;
  }
  // The last brawn is enough: 1 becomes 0 and the scene still loads.
  wallet.SetBrawns(wallet.Brawns() - 1);
  engine::SceneManager::Load(ShellScenes::Load);
  return true;
}

void StageFlow::Restart() {
  // Checked before the pause card closes, since SpendAndReload would refuse only after the time
  // hold was gone.
  if (BrawnManager::Instance().Brawns() <= 0) {
    OpenEnergyPanel();
    return;
  }
  UIManager::Instance().HidePanel<PausePanel>();
  if (SpendAndReload()) AdShow::AdInGame();
}

void StageFlow::GoHome() {
  UIManager::Instance().HidePanel<PausePanel>();
  engine::SceneManager::Load(ShellScenes::LoadHome);
  AdShow::AdHome();
}
