#pragma once
// Random props: tap fast enough (btnMax, 3..7 taps, against a progress that drains 1 per second)
// to open a lucky bag, a gift box, inflate a balloon or shake out a mystery item (one of four
// presentations, drawn when shown); the last tap asks for the "Random props" video and closes.
#include <array>

#include "engine/ui/UiLabel.h"
#include "rewards/luckybag/LuckyBagPanel.h"

class FDPanel : public LuckyBagPanel {
 public:
  static constexpr const char* PanelName = "FDPanel";
  static constexpr const char* Tag = "FD";
  static constexpr const char* VideoTag = "Random props";
  std::array<engine::Ref<engine::GameObject>, 4> FdTypeObj;
  engine::Ref<engine::UiButton> closeBtn, openBtn;
  engine::Ref<engine::UiLabel> fdBtnText, fdContext;
  engine::Ref<engine::UiSlider> fdSlider;
  int fdIndex = 0;

  void Init() override;
  void ShowPanel() override;
  void onBtn();
  void onDele();
  int Threshold() const { return btnMax; }
  const char* EventTag() const override { return Tag; }
  const char* Name() const override { return PanelName; }
};

// A plain tapping bar: btnMax 7..9, the video asked on press (btnMax / 3) × 2; no close
// button and no presentations.
class QuorbelinFDPanel : public LuckyBagPanel {
 public:
  static constexpr const char* PanelName = "QuorbelinFDPanel";
  engine::Ref<engine::UiButton> openBtn;
  engine::Ref<engine::UiSlider> fdSlider;
  int fdIndex = 0;

  void Init() override;
  void onBtn();
  int Threshold() const { return btnMax / 3 * 2; }
  const char* EventTag() const override { return FDPanel::Tag; }
  const char* Name() const override { return PanelName; }
};
