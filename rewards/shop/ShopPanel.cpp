/*
 * Runs a shop of two pages, role skins and wears, over two shelves of stored states. A purchase
 * goes through ShelfPage::Buy and redraws the coins and the page; using an entry writes it to the
 * shelf, redraws the page and then updates the figure through WornChanged. The shelves are built
 * anew for each call, so the panel itself holds no ownership state.
 */
#include "rewards/shop/ShopPanel.h"

#include "rewards/shop/ShelfPage.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

ItemShelf ShopPanel::SkinShelf() const {
  return ItemShelf(SaveSkinName, CurrentSkinNum, static_cast<int>(skinItems.size()));
}

ItemShelf ShopPanel::WearShelf() const {
  // The -1 makes an absent record read as no wear, whereas the skins start with skin 0 worn.
  return ItemShelf(SaveWearName, WearEquip::CurrentWearNum, static_cast<int>(wearItems.size()), -1);
}

void ShopPanel::Init() {
  ChangeCoins();
  engine::Ref<ShopPanel> self(this);
  OnClick(CloseBtn, [] { UIManager::Instance().HidePanel<ShopPanel>(); });
  OnClick(GetCoinsBtn, [] { UIManager::Instance().ShowPanel("GetCoinsPanel"); });
  OnClick(RoleBtn, [self] {
    if (self) self->ChangeRoleForm();
  });
  OnClick(WearBtn, [self] {
    if (self) self->ChangeWearForm();
  });
  // Runs before RefItem so that a first visit already draws skin 0 as in use.
  SkinShelf().FirstInUse();
  RefItem();
  RefWearItem();
  WornChanged();  // the figures show what is worn now, the first skin on a first visit
}

void ShopPanel::ShowPanel() {
  BasePanel::ShowPanel();
  RefItem();
  RefWearItem();
  AdShow::AdCom();
}

void ShopPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void ShopPanel::ChangeRoleForm() {
  if (RoleForm) RoleForm->SetActive(true);
  if (WearForm) WearForm->SetActive(false);
}

void ShopPanel::ChangeWearForm() {
  if (RoleForm) RoleForm->SetActive(false);
  if (WearForm) WearForm->SetActive(true);
}

void ShopPanel::ChangeCoins() {
  if (coins) coins->SetText(std::to_string(BrawnManager::Instance().Coins()));
}

void ShopPanel::Buy(int id) {
  PlayButtonSound();
  if (ShelfPage::Buy(SkinShelf(), skinItems, id)) {
    ChangeCoins();
    RefItem();
  }
}

void ShopPanel::Use(int id) {
  PlayButtonSound();
  // The id passed in is a position in the list; the shelf is addressed by the entry's own id.
  if (id >= 0 && id < static_cast<int>(skinItems.size())) SkinShelf().Use(skinItems[id]->id);
  RefItem();
  WornChanged();
}

void ShopPanel::BuyWear(int id) {
  if (ShelfPage::Buy(WearShelf(), wearItems, id)) {
    ChangeCoins();
    RefWearItem();
  }
}

void ShopPanel::UseWear(int id) {
  if (id >= 0 && id < static_cast<int>(wearItems.size())) WearShelf().Use(wearItems[id]->id);
  RefWearItem();
  WornChanged();
}

void ShopPanel::RefItem() {
  ShelfPage::Refresh(SkinShelf(), skinItems);
}

void ShopPanel::RefWearItem() {
  ShelfPage::Refresh(WearShelf(), wearItems);
}

void ShopPanel::WornChanged() {
  // The wears are updated first, so the callback runs with them already changed.
  if (wearEquip) wearEquip->Init();
  if (onWornChanged) onWornChanged();
}
