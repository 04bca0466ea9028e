/*
 * Switches a shop entry between its buy, use and in-use buttons and passes presses on to the panel
 * that sells it. The listeners hold just the entry's id and the panel's methods; each press looks
 * the panel up by name through UIManager, and does nothing when no panel of that type is found.
 */
#include "rewards/shop/ShopItem.h"

#include "rewards/shop/ShopPanel.h"
#include "rewards/shop/SkinShopPanel.h"
#include "shell/UIManager.h"

namespace {

void ShowIf(const engine::Ref<engine::UiButton>& button, bool on) {
  if (button) button->Owner().SetActive(on);
}

template <class Panel>
Panel* Live() {
  return dynamic_cast<Panel*>(UIManager::Instance().Find(Panel::PanelName));
}

// Wires buy and use of `item` to `buy` and `use` of the live Panel.
template <class Panel>
void WireTo(ShopItem& item, void (Panel::*buy)(int), void (Panel::*use)(int)) {
  const int id = item.id;
  if (item.buyBtn)
    item.buyBtn->AddClickListener([id, buy] {
      if (Panel* panel = Live<Panel>()) (panel->*buy)(id);
    });
  if (item.UseBtn)
    item.UseBtn->AddClickListener([id, use] {
      if (Panel* panel = Live<Panel>()) (panel->*use)(id);
    });
}

}  // namespace

void ShopItem::Wire() {
  // Both the entry's start and each ShelfPage::Refresh come here; wiring again would add second
  // listeners, and one press would call the panel twice.
  if (wired_) return;
  wired_ = true;
  WireButtons();
}

void ShopItem::UpdateState(int newState) {
  state = newState;
  if (newState < 0 || newState > 2) return;
  if (priceObj) priceObj->SetActive(newState == 0);
  ShowIf(buyBtn, newState == 0);
  ShowIf(UseBtn, newState == 1);
  ShowIf(UsedBtn, newState == 2);
}

void SkinItem::WireButtons() {
  if (priceText) priceText->SetText("X" + std::to_string(price));
  WireTo<SkinShopPanel>(*this, &SkinShopPanel::Buy, &SkinShopPanel::Use);
}

void WearItem::WireButtons() {
  if (priceText) priceText->SetText(std::to_string(price));
  WireTo<ShopPanel>(*this, &ShopPanel::BuyWear, &ShopPanel::UseWear);
}

void RoleSkinItem::WireButtons() {
  if (priceText) priceText->SetText("X" + std::to_string(price));
  WireTo<ShopPanel>(*this, &ShopPanel::Buy, &ShopPanel::Use);
}
