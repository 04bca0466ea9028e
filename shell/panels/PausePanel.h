#pragma once
// The pause card: stops game time while shown (time scale 0; its own animations run on real
// time); resume, restart (one brawn, then "LoadScene") and home ("LoadHomeScene").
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
  const char* Name() const override { return PanelName; }
};
