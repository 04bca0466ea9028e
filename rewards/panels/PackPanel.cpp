/*
 * Grants a pack once, with the stored claim state as the one source of truth: ShowClaimButton
 * reads it for the button and GrantPack reads it before giving anything. The video's answer goes
 * through GetAllReward while the panel lives, and straight to the static GrantPack otherwise.
 */
#include "rewards/panels/PackPanel.h"

#include "rewards/ItemRecords.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/RewardHost.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/dialogs/TipsPanel.h"

bool PackPanel::Claimed() {
  return ItemRecords::Int(SavePackGetState) > 0;
}

void PackPanel::ShowClaimButton() {
  if (getPackBtn) getPackBtn->Owner().SetActive(!Claimed());
}

void PackPanel::Init() {
  ShowClaimButton();
  // Init runs again after a claim to update the button; the flag keeps that second run from wiring
  // the clicks again.
  if (wired_) return;
  wired_ = true;
  OnClick(closeBtn, [] { UIManager::Instance().HidePanel<PackPanel>(); });
  engine::Ref<PackPanel> self(this);
  OnClick(getPackBtn, [self] {
    if (self) self->GetPackReward();
  });
}

void PackPanel::ShowPanel() {
  BasePanel::ShowPanel();
  ShowClaimButton();
  AdShow::AdCom();
}

void PackPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void PackPanel::GetPackReward() {
  engine::Ref<PackPanel> self(this);
  RewardHost::Video(VideoTag, [self](bool watched) {
    if (!watched) {
      RewardHost::Alert("获得礼包奖励失败!", "Failed to obtain Package!");
      return;
    }
    if (!self) {
      GrantPack(nullptr);
      return;
    }
    self->GetAllReward();
    self->Init();
  });
}

void PackPanel::GetAllReward() {
  GrantPack(itemSprite);
}

void PackPanel::GrantPack(std::shared_ptr<const engine::UiSprite> picture) {
  if (Claimed()) return;
  BrawnManager::Instance().AddBrawns(RewardCatalogue::Get().pack);
  // From here Claimed() is true, so a second video answer stops at the check above and the next
  // ShowClaimButton hides the button.
  ItemRecords::SetInt(SavePackGetState, 1);
  RewardHost::RefreshMain(false, true);
  if (auto* tip = UIManager::Instance().ShowPanel<TipsPanel>())
    tip->UpdateContext(AdShow::AdFanYi("大礼包", "Gift pack"), std::move(picture));
}
