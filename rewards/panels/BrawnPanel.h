#pragma once
// Free energy, opened from the home screen's energy counter and wherever a stage cannot start
// for lack of energy: one rewarded video ("Brawns") grants the catalogue's brawn reward (10),
// the home screen's energy refreshes, the panel hides and the host alerts. A failed video
// alerts; nothing is granted.
#include "engine/ui/UiButton.h"
#include "shell/BasePanel.h"

class BrawnPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "BrawnPanel";
  static constexpr const char* VideoTag = "Brawns";
  engine::Ref<engine::UiButton> noBtn, freeBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void GetBrawn();
  const char* Name() const override { return PanelName; }
};
