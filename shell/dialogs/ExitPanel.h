#pragma once
// The quit confirmation. Showing it first asks the host whether the game shows its own exit
// dialog (showExit): if so the panel fades in; otherwise the host's quit flow runs at once.
#include "engine/ui/UiButton.h"
#include "shell/BasePanel.h"

class ExitPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "ExitPanel";
  engine::Ref<engine::UiButton> noBtn;
  engine::Ref<engine::UiButton> yesBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void ExitGame();
  const char* Name() const override { return PanelName; }
};
