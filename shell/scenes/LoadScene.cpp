#include "shell/scenes/LoadScene.h"

#include "engine/core/SceneManager.h"
#include "foundation/GameTimeScale.h"
#include "shell/UIManager.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/LoadPanel.h"
#include "shell/panels/LostPanel.h"
#include "shell/panels/MainPanel.h"
#include "shell/panels/PanelNames.h"
#include "shell/panels/PausePanel.h"
#include "shell/panels/WinPanel.h"

void LoadScene::OnStart() {
  GameTimeScale::ReleaseAll();
  UIManager& ui = UIManager::Instance();
  ui.ShowPanel<LoadPanel>();
  ui.HidePanel<WinPanel>();
  ui.HidePanel<LostPanel>();
  ui.HidePanel<PausePanel>();
  ui.HidePanel(PanelNames::LevelPanel);
  ui.HidePanel<MainPanel>();
  ui.HidePanel<GamePanel>();
  // Every other panel of the screen left behind goes too (the first-play tutorial, a dialog, a
  // reward screen): none outlives its scene.
  for (const std::string& name : ui.LiveNames())
    if (name != LoadPanel::PanelName) ui.HidePanel(name);
  if (LoadPanel* panel = ui.GetPanel<LoadPanel>()) {
    const std::string scene = next;
    panel->GoMain([scene] { engine::SceneManager::Load(scene); });
  }
}
