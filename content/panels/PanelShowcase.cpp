/*
 * Registers one scene per listed panel name; loading it runs Build, which makes the managers, a
 * backdrop and a score source, then adds a ShowcasePanel holding the name. That component's
 * OnStart prepares what the panel needs and shows it through UIManager. The scores come from
 * ShowcaseScores, so no stage has to run.
 */
#include "content/panels/PanelShowcase.h"

#include <string>

#include "content/panels/PanelKit.h"
#include "content/panels/ShellContent.h"
#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/dialogs/MsgPanel.h"
#include "shell/dialogs/TipsPanel.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/IInGameUI.h"
#include "shell/panels/LevelPanel.h"
#include "shell/panels/LostPanel.h"

namespace panels {

namespace {

class ShowcaseScores : public engine::Behaviour, public IInGameUI {
 public:
  int GetScore() const override { return 1234; }
  int GetClearScore() const override { return 1000; }
};

// Shows its panel when it starts, with the sample's texts; the level panel with three levels
// open, on its last page for "LevelPanel.Last".
class ShowcasePanel : public engine::Behaviour {
 public:
  std::string panel;

 protected:
  // The counter advances only for LastLevelPage, because && stops at the name test, and it equals
  // 2 on a single update, so the page turns once.
  void OnUpdate() override {
    // The level panel starts on its first page; turn back once it has started.
    if (panel == LastLevelPage && ++frames_ == 2)
      if (auto* levels = UIManager::Instance().GetPanel<LevelPanel>()) levels->PagePrev();
  }
  void OnStart() override {
    UIManager& ui = UIManager::Instance();
    // A prefix test, so a name with a suffix such as "LevelPanel.Last" takes this branch too.
    if (panel.rfind(LevelPanel::PanelName, 0) == 0) {
      BrawnManager::Instance().SetLevels(3);
      ui.ShowPanel<LevelPanel>();
      return;
    }
    if (panel == "LostPanel") {
      // Both flags are set before ShowPanel below, so the panel has them by the time it is shown.
      LostPanel* lost = ui.GetPanel<LostPanel>();
      lost->firstBool = true;
      lost->secondBool = true;
    }
    if (panel == "PausePanel" || panel == "NewTutorialPanel") ui.ShowPanel<GamePanel>();
    BasePanel* shown = ui.ShowPanel(panel);
    if (auto* game = ui.GetPanel<GamePanel>(); game && panel != "MainPanel") {
      game->LevelName->SetText(Text("车站", "The station"));
      game->ClearScore->SetText(Text("目标分数: 1000", "Clear: 1000"));
    }
    if (auto* msg = dynamic_cast<MsgPanel*>(shown))
      msg->message->SetText(Text("金币不足", "Not enough coins"));
    if (auto* tips = dynamic_cast<TipsPanel*>(shown)) tips->UpdateContext(1, 100, nullptr);
  }

 private:
  static constexpr const char* LastLevelPage = "LevelPanel.Last";
  int frames_ = 0;
};

void Build(const std::string& panel) {
  EnsureShellManagers();
  engine::GameObject* canvas = engine::GameObject::Create("Backdrop");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<engine::UiRect>();
  widgets::SkyImage(widgets::Fill(&canvas->GetTransform(), "Sky"));
  engine::UiRect* ground = widgets::Rect(&canvas->GetTransform(), "Ground", {0, 300}, {1080, 600});
  // Anchored to the bottom centre: a centre 300 up and a height of 600 make the ground span 0 to
  // 600 above the lower edge.
  ground->anchorMin = ground->anchorMax = {0.5f, 0};
  widgets::Image(ground, engine::Color::Hex(0xd9dee6));
  engine::GameObject::Create(IInGameUI::ScriptsObject)->AddComponent<ShowcaseScores>();
  // The name is assigned after AddComponent returns, so it can be read in OnStart but not in a
  // constructor.
  engine::GameObject::Create("Showcase")->AddComponent<ShowcasePanel>()->panel = panel;
}

}  // namespace

void RegisterPanelShowcases() {
  // Each closure keeps its own std::string copy of the name, since it runs after this loop has
  // ended.
  for (const char* panel : {"GamePanel", "PausePanel", "WinPanel", "LostPanel", "NewTutorialPanel",
                            "ExitPanel", "LogoutPanel", "SidebarPanel", "MsgPanel", "TipsPanel",
                            "LevelPanel", "LevelPanel.Last", "UnlockPanel", "SettingPanel"})
    engine::SceneManager::Register(std::string("PanelShowcase.") + panel, -1,
                                   [name = std::string(panel)] { Build(name); });
}

}  // namespace panels
