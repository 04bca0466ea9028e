/*
 * Shows the stored wear on a model, hiding the listed wears first so that the previous one does
 * not stay on beside it.
 */
#include "rewards/shop/WearEquip.h"

#include "rewards/ItemRecords.h"

int WearEquip::Worn() {
  return ItemRecords::Worn(CurrentWearNum, WearSlots, -1);
}

void WearEquip::ShowWorn(const std::vector<engine::Ref<engine::GameObject>>& wears) {
  for (const auto& wear : wears)
    if (wear) wear->SetActive(false);
  const int n = Worn();
  if (n >= 0 && n < static_cast<int>(wears.size()) && wears[n]) wears[n]->SetActive(true);
}

void WearEquip::Init() {
  ShowWorn(wears);
}
