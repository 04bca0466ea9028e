#pragma once
// The skin shop: a grid of skins bought with coins and worn one at a time ("TirsoItemSkin" +
// n, "CurrentTirsoSkinNum"); skin 0 is owned and worn from the start.
#include <vector>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "rewards/ItemRecords.h"
#include "rewards/shop/ShopItem.h"
#include "shell/BasePanel.h"

class SkinShopPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "SkinShopPanel";
  static inline const std::string SaveSkinName = "TirsoItemSkin";
  static inline const std::string SaveCurrentSkinName = "CurrentTirsoSkinNum";
  engine::Ref<engine::UiLabel> coins;
  engine::Ref<engine::UiButton> CloseBtn, GetCoinsBtn;
  std::vector<engine::Ref<ShopItem>> skinItems;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void ChangeCoins();
  void Buy(int id);
  void Use(int id);
  void RefItem();
  ItemShelf Shelf() const;
  const char* Name() const override { return PanelName; }
};
