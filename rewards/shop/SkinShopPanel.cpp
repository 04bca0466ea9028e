/*
 * Runs a skin shop with a single grid. Buy and Use are called from the entries' buttons, change
 * the stored shelf and then redraw the grid with RefItem, which reads the states back from the
 * shelf instead of tracking them in the panel.
 */
#include "rewards/shop/SkinShopPanel.h"

#include "rewards/shop/ShelfPage.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

ItemShelf SkinShopPanel::Shelf() const {
  return ItemShelf(SaveSkinName, SaveCurrentSkinName, static_cast<int>(skinItems.size()));
}

void SkinShopPanel::Init() {
  ChangeCoins();
  OnClick(CloseBtn, [] { UIManager::Instance().HidePanel<SkinShopPanel>(); });
  OnClick(GetCoinsBtn, [] { UIManager::Instance().ShowPanel("GetCoinsPanel"); });
  Shelf().FirstInUse();
  RefItem();
}

void SkinShopPanel::ShowPanel() {
  BasePanel::ShowPanel();
  RefItem();
  AdShow::AdCom();
}

void SkinShopPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void SkinShopPanel::ChangeCoins() {
  if (coins) coins->SetText(std::to_string(BrawnManager::Instance().Coins()));
}

void SkinShopPanel::Buy(int id) {
  PlayButtonSound();
  // A refused purchase returns false and leaves the coins and the grid as drawn.
  if (ShelfPage::Buy(Shelf(), skinItems, id)) {
    ChangeCoins();
    RefItem();
  }
}

void SkinShopPanel::Use(int id) {
  PlayButtonSound();
  if (id >= 0 && id < static_cast<int>(skinItems.size())) Shelf().Use(skinItems[id]->id);
  RefItem();
}

void SkinShopPanel::RefItem() {
  ShelfPage::Refresh(Shelf(), skinItems);
}
