/*
 * Registers one sample scene per screen name; loading one builds a normal run with BuildRunScene
 * and adds a ShowcaseScreen that carries the name. That behaviour waits a moment, finds the run's
 * InGameUIVM and opens the named screen with fixed values, mostly through it. The names in the
 * registration list have to match the strings compared in Open, since a name unknown there opens
 * nothing.
 */
#include "content/ingame/InGameShowcase.h"

#include <string>

#include "content/ingame/InGameScenes.h"
#include "content/ingame/TemplatePanels.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "ingame/ClearPanel.h"
#include "ingame/DeletePanel.h"
#include "ingame/InGameUIVM.h"
#include "ingame/PopupManager.h"
#include "ingame/ResultPanel.h"
#include "ingame/TutorialPanel.h"
#include "persistence/SaveDataManager.h"
#include "shell/scenes/ShellScenes.h"

namespace ingame_content {

namespace {

constexpr float OpenAfterSeconds = 1.2f;  // the shell's HUD panel comes at 1 s

class ShowcaseScreen : public engine::Behaviour {
 public:
  std::string screen;

 protected:
  void OnStart() override {
    // The name is assigned only after AddComponent returns, so it is read when the delayed call
    // runs, not here.
    CallLater([this] { Open(); }, OpenAfterSeconds);
  }

 private:
  void Open() {
    InGameUIVM* ui = engine::GameObject::FindComponent<InGameUIVM>();
    if (!ui) return;
    ui->UpdateScore(1234);
    if (screen == "Hud") {
      ui->ShowTutorialText();
      ui->ShowRetryText(::InputType::Keyboard);
      ui->ShowScoreUpEffect(100);
    } else if (screen == "Result" || screen == "ResultFail") {
      const bool clear = screen == "Result";
      ui->_resultPanel->Owner().SetActive(true);
      ui->_resultPanel->Init(1000, clear ? 1234 : 850, 1234, clear, true, !clear,
                             clear ? ::InputType::Keyboard : ::InputType::GamePad, 5);
      ui->HideStageUI();
    } else if (screen == "Clear") {
      if (SaveDataManager* progress = SaveDataManager::I()) progress->UpdateFailCount(3);
      ui->_clearPanel->Show();
    } else if (screen == "Tutorial") {
      ui->_tutorialPanel->Show(nullptr);
    } else if (screen == "Delete") {
      // BuildRunScene makes the result, clear and tutorial panels but no delete panel, so this one
      // is built on the run's screens canvas, found by name.
      engine::GameObject* canvas = engine::GameObject::FindByName(ScreensCanvas);
      if (canvas) BuildDeletePanel(&canvas->GetTransform())->Show(nullptr);
    } else if (PopupManager* popups = PopupManager::I()) {
      if (screen == "ClearPopup") popups->ShowClearPopup();
      if (screen == "GameOverPopup") popups->ShowGameOverPopup();
    }
  }
};

}  // namespace

void RegisterInGameShowcases() {
  // Each lambda keeps the pointer, not a copy of the text; that holds because string literals live
  // as long as the program.
  for (const char* screen : {"Hud", "Result", "ResultFail", "Clear", "Tutorial", "Delete",
                             "ClearPopup", "GameOverPopup"})
    engine::SceneManager::Register(std::string("InGameShowcase.") + screen, -1, [screen] {
      BuildRunScene({.shellGame = true, .leaveOnBrokenStage = ShellScenes::LoadHome});
      engine::GameObject::Create("Showcase")->AddComponent<ShowcaseScreen>()->screen = screen;
    });
}

}  // namespace ingame_content
