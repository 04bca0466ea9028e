#include "shell/scenes/LoadScene.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "shell/UIManager.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/LoadPanel.h"
#include "shell/panels/LostPanel.h"
#include "shell/panels/MainPanel.h"
#include "shell/panels/PanelNames.h"
#include "shell/panels/PausePanel.h"
#include "shell/panels/WinPanel.h"

void LoadScene::OnStart() {
  engine::Time::SetTimeScale(1);
  UIManager& ui = UIManager::Instance();
  ui.ShowPanel<LoadPanel>();
  ui.HidePanel<WinPanel>();
  ui.HidePanel<LostPanel>();
  ui.HidePanel<PausePanel>();
  ui.HidePanel(PanelNames::LevelPanel);
  ui.HidePanel<MainPanel>();
  ui.HidePanel<GamePanel>();
  for (const char* name : PanelNames::SceneBoundPanels) ui.HidePanel(name);
  if (LoadPanel* panel = ui.GetPanel<LoadPanel>()) {
    const std::string scene = next;
    panel->GoMain([scene] { engine::SceneManager::Load(scene); });
  }
}
