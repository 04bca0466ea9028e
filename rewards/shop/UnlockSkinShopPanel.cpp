/*
 * Gives out skins for watched videos and lets an unlocked one be worn. An entry's unlock button
 * leads to UnLock, which hands an offer to UnlockPanel; the offer's success callback writes the
 * unlock to the shelf and redraws the entries if the panel is found. The unlocked button leads to
 * Use. Both buttons look the panel up by name at the press.
 */
#include "rewards/shop/UnlockSkinShopPanel.h"

#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/UnlockPanel.h"

namespace {

UnlockSkinShopPanel* Live() {
  return dynamic_cast<UnlockSkinShopPanel*>(
      UIManager::Instance().Find(UnlockSkinShopPanel::PanelName));
}

}  // namespace

void UnlockSkinItem::UpdateState(int newState) {
  state = newState;
  if (newState != 0 && newState != 1) return;
  if (unlockBtn) unlockBtn->Owner().SetActive(newState == 0);
  if (unlockedBtn) unlockedBtn->Owner().SetActive(newState == 1);
}

void UnlockSkinItem::OnStart() {
  const int skin = id;
  BasePanel::OnClick(unlockBtn, [skin] {
    if (UnlockSkinShopPanel* panel = Live()) panel->UnLock(skin);
  });
  BasePanel::OnClick(unlockedBtn, [skin] {
    if (UnlockSkinShopPanel* panel = Live()) panel->Use(skin);
  });
}

ItemShelf UnlockSkinShopPanel::Shelf() const {
  return ItemShelf(SaveSkinName, SaveCurrentSkinName, static_cast<int>(skinItems.size()));
}

void UnlockSkinShopPanel::Init() {
  OnClick(CloseBtn, [] { UIManager::Instance().HidePanel<UnlockSkinShopPanel>(); });
  Shelf().FirstInUse();
  RefItem();
}

void UnlockSkinShopPanel::ShowPanel() {
  BasePanel::ShowPanel();
  RefItem();
  AdShow::AdCom();
}

void UnlockSkinShopPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void UnlockSkinShopPanel::UnLock(int id) {
  if (id < 0 || id >= static_cast<int>(skinItems.size())) return;
  tempId = id;
  UnlockPanel::Offer offer;
  offer.rewardTag = VideoTag;
  offer.titleZh = "解锁皮肤";
  offer.titleEn = "Unlock skin";
  offer.bodyZh = "观看视频即可免费解锁这款皮肤!";
  offer.bodyEn = "Watch a video to unlock this skin for free!";
  offer.successZh = "恭喜成功获得新皮肤!";
  offer.successEn = "Congratulations on successfully obtaining a new skin!";
  offer.failZh = "领取皮肤失败!";
  offer.failEn = "Failed to claim skin!";
  // An empty slot falls back to its list position as the skin number.
  const int skin = skinItems[id] ? skinItems[id]->id : id;
  // The skin travels with the offer: a panel closed meanwhile still gets its unlock.
  offer.onSuccess = [skin] {
    // The shelf is built from the skin alone, as the panel and its list may be gone. skin + 1 is
    // the smallest count that includes it: skin 4 gives a shelf of 5, numbered 0 to 4.
    ItemShelf(SaveSkinName, SaveCurrentSkinName, skin + 1).Unlock(skin);
    if (UnlockSkinShopPanel* panel = Live()) panel->RefItem();
  };
  UnlockPanel::Show(std::move(offer));
}

void UnlockSkinShopPanel::Use(int id) {
  if (id >= 0 && id < static_cast<int>(skinItems.size())) Shelf().Use(skinItems[id]->id);
  RefItem();
}

void UnlockSkinShopPanel::RefItem() {
  const ItemShelf shelf = Shelf();
  // Owned and in use both become 1, so the worn skin looks the same as the other unlocked ones.
  for (const auto& item : skinItems)
    if (item) item->UpdateState(shelf.State(item->id) == ItemRecords::NotOwned ? 0 : 1);
}
