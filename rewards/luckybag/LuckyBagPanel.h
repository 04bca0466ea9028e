#pragma once
// What the three lucky-bag panels share: they hold the game's time (GameTimeScale) from show
// until they close; every wait and tween runs on real time; closing destroys the event object
// that opened them (tagged `EventTag()`). The prize (a few brawns, drawn uniformly from the
// catalogue's lucky bags) is granted after a watched video, even when the answer comes after
// the panel closed, and announced by the prize tip.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "shell/BasePanel.h"

class LuckyBagPanel : public BasePanel {
 public:
  static constexpr const char* TapSound = "Sounds/FDBtn";
  static constexpr const char* VideoLog = "请求视频，需要制定类型 JOperate.LBR或JOperate.RP";
  int closeBtnTime = 5;  // seconds of real time before the close button pops in

  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Grants a drawn prize, lets time run, closes `panel` if it is still open and shows the tip
  // (whose button refreshes the home screen's brawns, and coins when `coins`).
  static void GetReward(const std::string& panel, bool coins);
  virtual const char* EventTag() const = 0;

 protected:
  // The press that reached the panel's threshold: asks for the video with `tag`, then closes
  // the panel at once; a watched video grants the prize.
  void RequestVideo(const char* tag, bool refreshCoins);
  // Pops the presentation's first child in, then rocks it ±20° forever.
  engine::Routine ShowItem(engine::Ref<engine::GameObject> item);
  engine::Routine showBtns(engine::Ref<engine::UiButton> close);
  // While below the threshold, the progress falls by 0.1 every 0.1 s and never below 0.
  engine::Routine ReduceProgress(engine::Ref<engine::UiSlider> slider);
  // One tap: a vibration and the tap sound, one more press on `slider` (of btnMax); true (and
  // the presses start again) when they reached `threshold`.
  bool Tap(const engine::Ref<engine::UiSlider>& slider, int threshold);

  float btnNum = 0;
  int btnMax = 5;
};
