#pragma once
// A message with an OK button; the caller sets `message` after showing the panel.
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "shell/BasePanel.h"

class MsgPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "MsgPanel";
  engine::Ref<engine::UiLabel> message;
  engine::Ref<engine::UiButton> okBtm;

  void Init() override;
  void ShowPanel() override;
  const char* Name() const override { return PanelName; }
};
