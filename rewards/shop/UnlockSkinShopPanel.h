#pragma once
// The free skins: each skin of the list is unlocked by a rewarded video ("unlockSkin") through
// the shared unlock card instead of coins ("KlemVoridItemSkin" + n; skin 0 owned and worn from
// the start), and an unlocked skin is worn by its button ("CurrentKlemvoridSkinNum").
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiButton.h"
#include "rewards/ItemRecords.h"
#include "shell/BasePanel.h"

// An entry: the unlock button while locked (state 0), the unlocked button (which wears it)
// once unlocked (1); other states change nothing.
class UnlockSkinItem : public engine::Behaviour {
 public:
  int id = 0;
  int state = 0;
  engine::Ref<engine::UiButton> unlockBtn, unlockedBtn;
  void UpdateState(int newState);
  const char* TypeName() const override { return "UnlockSkinItem"; }

 protected:
  void OnStart() override;
};

class UnlockSkinShopPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "UnlockSkinShopPanel";
  static constexpr const char* VideoTag = "unlockSkin";
  static inline const std::string SaveSkinName = "KlemVoridItemSkin";
  static inline const std::string SaveCurrentSkinName = "CurrentKlemvoridSkinNum";
  engine::Ref<engine::UiButton> CloseBtn;
  std::vector<engine::Ref<UnlockSkinItem>> skinItems;
  int tempId = 0;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Opens the shared unlock card for skin `id`: its watched video ("unlockSkin") unlocks the
  // skin (also when this panel closed meanwhile) and refreshes the entries.
  void UnLock(int id);
  void Use(int id);
  void RefItem();
  ItemShelf Shelf() const;
  const char* Name() const override { return PanelName; }
};
