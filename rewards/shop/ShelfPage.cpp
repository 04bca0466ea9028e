/*
 * Draws item grids from their stored states and sells entries for coins, checking the list
 * position and the coins before the shelf is asked to buy.
 */
#include "rewards/shop/ShelfPage.h"

#include "rewards/RewardHost.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"

void ShelfPage::Refresh(const ItemShelf& shelf, const Items& items) {
  for (const auto& item : items)
    if (item) {
      item->Wire();
      item->UpdateState(shelf.State(item->id));
    }
}

bool ShelfPage::Buy(const ItemShelf& shelf, const Items& items, int id) {
  if (id < 0 || id >= static_cast<int>(items.size()) || !items[id]) return false;
  if (BrawnManager::Instance().Coins() < items[id]->price) {
    UIManager::Instance().ShowPanel("GetCoinsPanel");
    return false;
  }
  // The shelf can still refuse; the home screen is then not refreshed.
  if (!shelf.Buy(items[id]->id, items[id]->price)) return false;
  RewardHost::RefreshMain(true, false);
  return true;
}
