#pragma once
// The role/wear shop: two pages, role skins ("RunItemSkin" + n, "CurrentSkinNum"; skin 0 owned
// and worn from the start) and wears ("RunItemWear" + n, "CurrentWearNum"; none at first), each
// bought with coins and worn one at a time; the character worn that way is what every stage
// builds. `figure` shows the character turning in what is worn.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "rewards/ItemRecords.h"
#include "rewards/shop/ShopItem.h"
#include "rewards/shop/WearEquip.h"
#include "shell/BasePanel.h"

class ShopPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "ShopPanel";
  static inline const std::string SaveSkinName = "RunItemSkin";
  static inline const std::string SaveWearName = "RunItemWear";
  static inline const std::string CurrentSkinNum = "CurrentSkinNum";
  engine::Ref<engine::UiLabel> coins;
  engine::Ref<engine::UiButton> CloseBtn, RoleBtn, WearBtn, GetCoinsBtn;
  engine::Ref<engine::GameObject> RoleForm, WearForm;
  std::vector<engine::Ref<ShopItem>> skinItems;
  std::vector<engine::Ref<ShopItem>> wearItems;
  engine::Ref<WearEquip> wearEquip;  // the wears on the shop's figure
  // Runs after every change of what is worn (the figure takes it on).
  std::function<void()> onWornChanged;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void ChangeRoleForm();
  void ChangeWearForm();
  void ChangeCoins();
  void ChangeBrawn() {}
  void Buy(int id);
  void Use(int id);
  void BuyWear(int id);
  void UseWear(int id);
  void RefItem();
  void RefWearItem();
  ItemShelf SkinShelf() const;
  ItemShelf WearShelf() const;
  const char* Name() const override { return PanelName; }

 private:
  void WornChanged();
};
