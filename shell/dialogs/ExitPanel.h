#pragma once
// The quit confirmation. Showing it first asks the host whether the game shows its own exit
// dialog (showExit): if so the panel fades in; otherwise the host's quit flow runs at once.
// A host that does not answer within AnswerTimeoutSeconds (real time) gets the game's own
// dialog, so the player can still leave.
#include "engine/ui/UiButton.h"
#include "shell/BasePanel.h"

class ExitPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "ExitPanel";
  static constexpr float AnswerTimeoutSeconds = 2.0f;
  engine::Ref<engine::UiButton> noBtn;
  engine::Ref<engine::UiButton> yesBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void ExitGame();
  const char* Name() const override { return PanelName; }
};
