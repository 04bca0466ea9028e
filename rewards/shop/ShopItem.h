#pragma once
// An entry of a shop's grid that is bought and then worn: its price display and three buttons,
// one of which shows for each state (0 buy, 1 use, 2 in use; other states change nothing).
// SkinItem and WearItem wire the buttons to their panel when they start.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"

class ShopItem : public engine::Behaviour {
 public:
  int id = 0;
  int price = 0;
  int state = 0;
  engine::Ref<engine::GameObject> priceObj;
  engine::Ref<engine::UiLabel> priceText;
  engine::Ref<engine::UiButton> buyBtn, UseBtn, UsedBtn;

  void UpdateState(int newState);
  // Sets the price text and wires the buttons to the entry's panel, once; runs when the entry
  // starts, and from the panel's Init for entries on a page not shown yet.
  void Wire();

 protected:
  void OnStart() override { Wire(); }
  virtual void WireButtons() = 0;

 private:
  bool wired_ = false;
};

// An entry of the skin shop: "X" + price; buy and use address the live SkinShopPanel (a skin
// entry placed in another shop does nothing).
class SkinItem : public ShopItem {
 public:
  const char* TypeName() const override { return "SkinItem"; }

 protected:
  void WireButtons() override;
};

// An entry of the role/wear shop's wear page: the price as a number; buy and use address the
// live ShopPanel's wears.
class WearItem : public ShopItem {
 public:
  const char* TypeName() const override { return "WearItem"; }

 protected:
  void WireButtons() override;
};

// An entry of the role/wear shop's role page: as SkinItem, addressing the live ShopPanel.
class RoleSkinItem : public ShopItem {
 public:
  const char* TypeName() const override { return "RoleSkinItem"; }

 protected:
  void WireButtons() override;
};
