/*
 * Trades a video for coins: freeBtn leads to GetCoins, and its callback adds the coins before it
 * refreshes the counters, so these show the new total. Show and hide are paired with AdCom and
 * AdHome.
 */
#include "rewards/panels/GetCoinsPanel.h"

#include "rewards/RewardCatalogue.h"
#include "rewards/RewardHost.h"
#include "rewards/shop/ShopPanel.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

void GetCoinsPanel::Init() {
  OnClick(noBtn, [] { UIManager::Instance().HidePanel<GetCoinsPanel>(); });
  engine::Ref<GetCoinsPanel> self(this);
  OnClick(freeBtn, [self] {
    if (self) self->GetCoins();
  });
}

void GetCoinsPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void GetCoinsPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void GetCoinsPanel::GetCoins() {
  RewardHost::Video(VideoTag, [](bool watched) {
    if (!watched) {
      RewardHost::Alert("领取金币失败!", "Failed to collect coins!");
      return;
    }
    // Read once, so the amount added and the amount named in the alert agree.
    const int coins = RewardCatalogue::Get().coinsPanel;
    BrawnManager::Instance().AddCoins(coins);
    RewardHost::RefreshMain(true, false);
    // The cast gives null when no shop is found, and its counter is then skipped.
    if (auto* shop = dynamic_cast<ShopPanel*>(UIManager::Instance().Find(ShopPanel::PanelName)))
      shop->ChangeCoins();
    UIManager::Instance().HidePanel<GetCoinsPanel>();
    const std::string n = std::to_string(coins);
    RewardHost::Alert("恭喜成功领取" + n + "金币!",
                      "Congratulations on successfully get " + n + " coins!");
  });
}
