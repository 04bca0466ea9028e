/*
 * Trades a video for brawns: freeBtn leads to GetBrawn, whose callback does all the granting.
 * AdCom on show is matched by AdHome on hide, each after the base class has done its part.
 */
#include "rewards/panels/BrawnPanel.h"

#include "rewards/RewardCatalogue.h"
#include "rewards/RewardHost.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

void BrawnPanel::Init() {
  OnClick(noBtn, [] { UIManager::Instance().HidePanel<BrawnPanel>(); });
  engine::Ref<BrawnPanel> self(this);
  OnClick(freeBtn, [self] {
    if (self) self->GetBrawn();
  });
}

void BrawnPanel::ShowPanel() {
  BasePanel::ShowPanel();
  if (InStage()) HoldGameTime();  // opened from a stage's restart: the run waits
  AdShow::AdCom();
}

void BrawnPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void BrawnPanel::GetBrawn() {
  // The callback holds no reference to the panel, so a watched video grants the brawns even if the
  // panel was closed meanwhile.
  RewardHost::Video(VideoTag, [](bool watched) {
    if (!watched) {
      RewardHost::Alert("领取体力失败!", "Failed to collect brawns!");
      return;
    }
    const int brawns = RewardCatalogue::Get().brawnPanel;
    BrawnManager::Instance().AddBrawns(brawns);
    // The first argument refreshes coins, the second brawns.
    RewardHost::RefreshMain(false, true);
    UIManager::Instance().HidePanel<BrawnPanel>();
    const std::string n = std::to_string(brawns);
    RewardHost::Alert("恭喜成功领取" + n + "体力!",
                      "Congratulations on successfully get " + n + " brawns!");
  });
}
