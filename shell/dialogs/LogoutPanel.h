#pragma once
// The logout confirmation: yes tells the host "onLogout" (the panel stays), no closes it.
#include "engine/ui/UiButton.h"
#include "shell/BasePanel.h"

class LogoutPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "LogoutPanel";
  engine::Ref<engine::UiButton> noBtn;
  engine::Ref<engine::UiButton> yesBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void LogoutGame();
  const char* Name() const override { return PanelName; }
};
