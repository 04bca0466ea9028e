#pragma once
// The buy and use rules shared by the shops' item grids: a shelf of stored states (ItemShelf)
// shown by its entries (ShopItem), entry n at position n.
#include <vector>

#include "engine/core/Object.h"
#include "rewards/ItemRecords.h"
#include "rewards/shop/ShopItem.h"

struct ShelfPage {
  using Items = std::vector<engine::Ref<ShopItem>>;
  // Every entry is wired (ShopItem::Wire) and shows its stored state.
  static void Refresh(const ItemShelf& shelf, const Items& items);
  // Pays the entry's price and marks it owned; when the coins are short the coin panel opens
  // and nothing is paid or written. True when bought; the home screen's coins refresh.
  static bool Buy(const ItemShelf& shelf, const Items& items, int id);
};
