/*
 * Colours a character's body parts with the look of the worn role skin and then shows its worn
 * wear.
 */
#include "rewards/shop/WornOutfit.h"

#include "rewards/ItemRecords.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/shop/ShopPanel.h"
#include "rewards/shop/WearEquip.h"

namespace {

void Paint(const std::vector<engine::Ref<engine::MeshRenderer>>& parts, engine::Color colour) {
  for (const auto& part : parts)
    if (part) part->SetColor(colour);
}

}  // namespace

int WornOutfit::WornSkin() {
  const int count = static_cast<int>(RewardCatalogue::Get().roleSkins.size());
  return ItemRecords::Worn(ShopPanel::CurrentSkinNum, count, 0);
}

void WornOutfit::Apply() {
  const auto& skins = RewardCatalogue::Get().roleSkins;
  const int n = WornSkin();
  // With no skins in the catalogue WornSkin still gives 0, and 0 is not below 0, so the parts keep
  // their colours.
  if (n >= 0 && n < static_cast<int>(skins.size())) {
    const SkinLook& look = skins[n];
    Paint(body, look.body);
    Paint(hips, look.hips);
    Paint(head, look.head);
    Paint(feet, look.feet);
  }
  WearEquip::ShowWorn(wears);
}
