#pragma once
// Free coins: one rewarded video ("Coins") grants the catalogue's coin reward (2000), then the
// home screen's and a live role/wear shop's counters refresh, the panel hides and the host
// alerts. A failed video alerts and the panel stays; nothing is granted.
#include "engine/ui/UiButton.h"
#include "shell/BasePanel.h"

class GetCoinsPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "GetCoinsPanel";
  static constexpr const char* VideoTag = "Coins";
  engine::Ref<engine::UiButton> noBtn, freeBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void GetCoins();
  const char* Name() const override { return PanelName; }
};
