#pragma once
// The invitation to the host's side card: ok opens it ("onShowSideCardView") and closes.
#include "engine/ui/UiButton.h"
#include "shell/BasePanel.h"

class SidebarPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "SidebarPanel";
  engine::Ref<engine::UiButton> okBtm;
  engine::Ref<engine::UiButton> closeBtn;

  void Init() override;
  void ShowPanel() override;
  const char* Name() const override { return PanelName; }
};
