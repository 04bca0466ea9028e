#pragma once
// The pause card: holds game time while shown (GameTimeScale; its own animations run on real
// time); resume, restart (one brawn, then "LoadScene"; refused without one, and the game stays
// paused) and home ("LoadHomeScene"). Restart and home close the card first.
#include "engine/ui/UiButton.h"
#include "shell/BasePanel.h"

class PausePanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "PausePanel";

  engine::Ref<engine::UiButton> restartBtn;
  engine::Ref<engine::UiButton> homeBtn;
  engine::Ref<engine::UiButton> resumeBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void Restart();
  void GoHome();
  void Resume();
  // Back on the card resumes.
  bool Back() override {
    Resume();
    return true;
  }
  const char* Name() const override { return PanelName; }
};
