#pragma once
// The lose card: the run's score against the clear score, the three checks (pose held, boss
// standing, score above the clear score), retry (one brawn), home and, when the stage has a
// clearing run to show, "show me" (no brawn). The in-game layer sets
// firstBool and secondBool before the panel starts.
#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "player/RunVerdict.h"
#include "shell/BasePanel.h"
#include "shell/panels/IInGameUI.h"

class LostPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "LostPanel";

  engine::Ref<engine::UiButton> restartBtn;
  engine::Ref<engine::UiButton> homeBtn;
  // Shows a clearing run of the stage (IInGameUI::ShowMe); hidden when there is none. While
  // one is looked for, or after none was found, its caption is IInGameUI::ShowMeNote and it
  // takes no press; leaving the card stops the look.
  engine::Ref<engine::UiButton> showMeBtn;
  engine::Ref<engine::UiLabel> HighScore;
  engine::Ref<engine::UiLabel> TargetScore;
  engine::Ref<engine::GameObject> secondRow;  // the boss check: shown on stages with a boss
  float checkPitch = 0;  // canvas units from one check row to the next: the gap a hidden row leaves
  engine::Ref<engine::GameObject> firstTrue, firstFalse, secondTrue, secondFalse, thirdTrue,
      thirdFalse;
  IInGameUI* UI = nullptr;
  bool firstBool = false;                    // the landing pose held
  bool secondBool = false;                   // the boss lost its balance
  RunVerdict verdict = RunVerdict::Running;  // how the run went: the advice line
  engine::Ref<engine::UiLabel> Advice;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void Restart();
  void GoHome();
  // Back on the card is its home button.
  bool Back() override {
    GoHome();
    return true;
  }
  void ShowMe();
  const char* Name() const override { return PanelName; }

 protected:
  void OnUpdate() override;

 private:
  // UI while its scene lives: the card is kept across scene loads and may outlive it.
  IInGameUI* LiveUI() const;

  engine::Ref<engine::Component> uiComponent_;
  static constexpr float NoteScale = 0.6f;  // the smallest size of a note, of the caption's
  std::string showMeCaption_;               // the button's own caption
};
