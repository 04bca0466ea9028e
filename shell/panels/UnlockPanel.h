#pragma once
// The offer of a rewarded video in exchange for an unlock: a card with a text, a "watch"
// button and a close button. The offer says what is unlocked: the video's reward tag, the
// card's texts, the alerts after the answer and the action that grants the unlock. The level
// panel offers the next level with it, the skin shop a skin.
//
// The watch button sends "TestADShowVideo" with the offer's tag. A watched video (answer true)
// runs the offer's onSuccess once, hides the panel and shows the success alert; a skipped or
// closed one (false) shows the failure alert and changes nothing. The answer is honoured even
// when the panel was closed meanwhile: the offer travels with the request.
#include <functional>
#include <string>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "shell/BasePanel.h"

class UnlockPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "UnlockPanel";

  struct Offer {
    std::string rewardTag = "unLock";  // the reward tag of the video request
    // Texts of the card; empty keeps the asset's (the next level's).
    std::string titleZh, titleEn, bodyZh, bodyEn;
    // Host alerts after the answer.
    std::string successZh = "恭喜成功解锁下一关卡!";
    std::string successEn = "Congratulations on successfully unlocking the next level!";
    std::string failZh = "解锁关卡失败!";
    std::string failEn = "Unlock level failed!";
    // Grants the unlock; runs once per watched video.
    std::function<void()> onSuccess;
  };

  engine::Ref<engine::UiButton> unLockBtn;
  engine::Ref<engine::UiButton> closeBtn;
  engine::Ref<engine::UiLabel> title;  // on the ribbon
  engine::Ref<engine::UiLabel> body;

  // Shows the panel (above every other) with `offer`. Null when its asset is missing.
  static UnlockPanel* Show(Offer offer);

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Asks the host for the offer's video.
  void UnLockLevel();
  // The offer the next press of the watch button asks for.
  const Offer& CurrentOffer() const { return offer_; }
  const char* Name() const override { return PanelName; }

 private:
  void SetOffer(Offer offer);
  Offer offer_;
};
