#pragma once
// The shell's home screen: coins, energy as current/maximum with the time since the last refill,
// the play button (one brawn, then "LoadScene"; without energy the energy panel), the settings,
// level selection, reward and shop entries, and the channel-dependent privacy and more-games
// buttons. It runs the first-run initialisation when it starts and the energy refill every frame
// while it is shown, and fades in the host's main picture ("CustomizeImg" 3).
#include <cstdint>
#include <string>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "shell/BasePanel.h"

class MainPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "MainPanel";
  static constexpr int PictureIndex = 3;
  static constexpr float PictureFadeSeconds = 1.0f;

  engine::Ref<engine::UiLabel> coins;
  engine::Ref<engine::UiLabel> brawns;
  engine::Ref<engine::UiLabel> brawnsTime;
  engine::Ref<engine::UiButton> playOneBtn;
  engine::Ref<engine::UiButton> privacyBtn;
  engine::Ref<engine::UiButton> moveBtn;
  engine::Ref<engine::UiButton> settingBtn, coinsBtn, brawnBtn, signBtn, shopBtn, turnBtn, packBtn,
      girdBtn;
  engine::Ref<engine::UiButton> levelBtn;  // the level selection
  engine::Ref<engine::UiButton> drawBtn;   // not wired
  engine::Ref<engine::UiButton> debugBtn;  // wired to nothing
  engine::Ref<engine::UiImage> bgImg;
  std::int64_t timeSpan = 0;  // seconds since the last refill, as last computed

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void ChangeCoins();
  void ChangeBrawn();
  void GetBrawn();
  // The play button's action.
  void PlayOne();
  const char* Name() const override { return PanelName; }

 protected:
  void OnUpdate() override;
};
