/*
 * Shows one gun at a time with its stats and price, and sells it for coins. GetGun does the
 * drawing: it selects the gun, reads its stored ownership and updates name, bars, price and buy
 * button. BuyGun writes the record first and then calls GetGun, which is how the buy button
 * disappears after a purchase. Opening the panel goes back to gun 0.
 */
#include "rewards/shop/GunShopPanel.h"

#include "rewards/ItemRecords.h"
#include "rewards/RewardHost.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/dialogs/MsgPanel.h"

void GunShopPanel::Init() {
  GetGun(0);
  ChangeCoins();
  engine::Ref<GunShopPanel> self(this);
  OnClick(coinsBtn, [] { UIManager::Instance().ShowPanel("GetCoinsPanel"); });
  OnClick(closeBtn, [] { UIManager::Instance().HidePanel<GunShopPanel>(); });
  // selectGunId is read at the press, not at wiring, so the button buys the gun on show at that
  // moment.
  OnClick(buyBtn, [self] {
    if (self) self->BuyGun(self->selectGunId);
  });
  for (auto& [tab, panel] : shopTabs) {
    const std::string name = panel;
    OnClick(tab, [name] { UIManager::Instance().ShowPanel(name); });
  }
}

void GunShopPanel::ShowPanel() {
  BasePanel::ShowPanel();
  GetGun(0);
  ChangeCoins();
  AdShow::AdCom();
}

void GunShopPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void GunShopPanel::ChangeCoins() {
  if (coins) coins->SetText(std::to_string(BrawnManager::Instance().Coins()));
}

void GunShopPanel::GetGun(int id) {
  if (id < 0 || id >= static_cast<int>(gunsItems.size()) || !gunsItems[id]) return;
  selectGunId = id;
  // The list position picks the stats but gun->id picks the visible object, so an entry must stand
  // at the position equal to its id.
  for (const auto& gun : gunsItems)
    if (gun) gun->Owner().SetActive(gun->id == id);
  GunsItem& g = *gunsItems[id];
  if (GunName) GunName->SetText(AdShow::AdFanYi(g.nameCh, g.name));
  StartRoutine(SetFiller(damageBar, g.Damage));
  StartRoutine(SetFiller(accuracyBar, g.Accuracy));
  StartRoutine(SetFiller(fireRateBar, g.FireRate));
  StartRoutine(SetFiller(portablityBar, g.Portablity));
  StartRoutine(SetFiller(bulletsBar, g.Bullets));
  const std::string key = ItemRecords::Key(saveGunName, id);
  g.state = ItemRecords::Int(key) == 1 ? 1 : 0;
  // This comes before the price is drawn, so gun 0 reads as owned and its buy button is hidden
  // even on a first visit.
  if (id == 0) {
    g.state = 1;
    ItemRecords::SetInt(key, 1);
  }
  const bool owned = g.state == 1;
  if (GunPrice)
    GunPrice->SetText(owned ? AdShow::AdFanYi("已拥有", "Owned")
                            : std::to_string(g.price) + AdShow::AdFanYi(" 金币", " Coins"));
  if (buyBtn) buyBtn->Owner().SetActive(!owned);
}

engine::Routine GunShopPanel::SetFiller(engine::Ref<engine::UiImage> img, float amount) {
  if (!img) co_return;
  // Whole steps, so that a stat of 0.255 ends at 0.26 after 26 steps.
  int steps = 0;
  img->fillAmount = 0;
  // An amount of 0 leaves the bar empty without a step; an amount above 1 stops after 100 steps at
  // a full bar.
  while (static_cast<float>(steps) * FillStep < amount && steps < 100) {
    co_await engine::WaitSeconds{FillStep};
    if (!img) co_return;
    ++steps;
    img->fillAmount = static_cast<float>(steps) / 100.f;
  }
}

void GunShopPanel::BuyGun(int id) {
  if (id < 0 || id >= static_cast<int>(gunsItems.size()) || !gunsItems[id]) return;
  BrawnManager& wallet = BrawnManager::Instance();
  const int price = gunsItems[id]->price;
  // Ownership is checked before the coins, so an owned gun neither costs again nor opens the coin
  // panel.
  if (ItemRecords::Int(ItemRecords::Key(saveGunName, id)) == 1) return;
  if (wallet.Coins() < price) {
    UIManager::Instance().ShowPanel("GetCoinsPanel");
    return;
  }
  wallet.DelCoins(price);
  ItemRecords::SetInt(ItemRecords::Key(saveGunName, id), 1);
  GetGun(id);
  ChangeCoins();
  RewardHost::RefreshMain(true, false);
  if (MsgPanel* message = UIManager::Instance().ShowPanel<MsgPanel>())
    if (message->message)
      message->message->SetText(AdShow::AdFanYi("购买商品成功!", "Buy item successful!"));
}
