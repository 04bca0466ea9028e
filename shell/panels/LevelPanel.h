#pragma once
// Level selection: pages of level buttons, one page visible at a time, locked beyond the
// wallet's unlocked-level count. Choosing level n spends one brawn and plays stage order
// n - 1 (levels 1..40 are stage orders 0..39); without energy the energy panel opens instead.
// The unlock button offers the next level for a rewarded video (UnlockPanel).
//
// Each level button calls GetClickLevelID with its number (1 for the first); its second child
// (LockIconChild) is the lock icon. The lock state is computed when the panel starts and again
// after a video unlock. A stored level count below 1 is taken as 1 (stored, logged); one above
// the buttons unlocks them all (logged once when it is more than one past the last level).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "shell/BasePanel.h"
#include "shell/panels/UnlockPanel.h"

class LevelPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "LevelPanel";
  static constexpr int LockIconChild = 1;

  std::vector<engine::Ref<engine::GameObject>> levelButtons;  // in level order
  std::vector<engine::Ref<engine::GameObject>> pages;
  engine::Ref<engine::UiButton> CloseBtn;
  // Wired by the asset to PagePrev, PageNext and UnLocked.
  engine::Ref<engine::UiButton> prevBtn, nextBtn, unlockBtn;
  engine::Ref<engine::UiLabel> pageText;  // "2/3"
  int pageIndex = 0;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;

  // Every level button locked: not interactable, lock icon shown.
  void LockLevels();
  // The first Levels() buttons (all when there are fewer) open: interactable, no lock icon.
  void SetUnLockingStatus();
  // Starts level `levelID` (1-based): one brawn, then "LoadScene" on its stage order.
  void GetClickLevelID(int levelID);
  // Offers the next level for a video.
  void UnLocked();
  void PagePrev();
  void PageNext();

  // The next level for a video: Levels + 1, the level panel's locks refreshed.
  static UnlockPanel::Offer NextLevelOffer();
  const char* Name() const override { return PanelName; }

 private:
  void ShowPage();
  // Levels() read once, a count below 1 mended to 1.
  static int UnlockedLevels();
};
