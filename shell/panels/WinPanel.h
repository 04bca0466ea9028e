#pragma once
// The win card at the end of a cleared stage: the run's score and the clear score, next (one
// brawn, the next stage order, "LoadScene"), retry (one brawn) and home. Showing it unlocks the
// next level when the level just won was the highest unlocked one.
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "shell/BasePanel.h"
#include "shell/panels/IInGameUI.h"

class WinPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "WinPanel";
  static constexpr int LevelCount = 40;  // levels and stage orders past it wrap to 1

  engine::Ref<engine::UiButton> nextBtn;
  engine::Ref<engine::UiButton> restartBtn;
  engine::Ref<engine::UiButton> homeBtn;
  engine::Ref<engine::UiLabel> HighScore;
  engine::Ref<engine::UiLabel> TargetScore;
  IInGameUI* UI = nullptr;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void Next();
  void Restart();
  void GoHome();
  // Back on the card is its home button.
  bool Back() override {
    GoHome();
    return true;
  }
  const char* Name() const override { return PanelName; }
};
