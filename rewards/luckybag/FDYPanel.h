#pragma once
// Lucky-bag rain: an opening page with the bag, then the rain page (RainAnime); tapping
// btnMax (3..7) falling bags asks for the "Lucky bag rain" video and closes.
#include "rewards/luckybag/LuckyBagPanel.h"
#include "rewards/luckybag/RainAnime.h"

class FDYPanel : public LuckyBagPanel {
 public:
  static constexpr const char* PanelName = "FDYPanel";
  static constexpr const char* Tag = "FDY";
  static constexpr const char* VideoTag = "Lucky bag rain";
  engine::Ref<RainAnime> rainAnime;
  engine::Ref<engine::GameObject> fdItem;
  engine::Ref<engine::UiButton> closeBtn, openBtn, formBtn;
  engine::Ref<engine::GameObject> OpenForm, FDYForm;

  void Init() override;
  void ShowPanel() override;
  void OnBtnClick();
  void onDele();
  int Presses() const { return static_cast<int>(btnNum); }
  int Threshold() const { return btnMax; }
  const char* EventTag() const override { return Tag; }
  const char* Name() const override { return PanelName; }
};
