#include "shell/panels/LevelPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "persistence/SaveDataManager.h"
#include "shell/BrawnManager.h"
#include "shell/LevelUnlocks.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/MainPanel.h"
#include "shell/panels/StageFlow.h"
#include "shell/scenes/ShellScenes.h"

namespace {

void SetLocked(engine::GameObject& button, bool locked) {
  if (auto* control = button.GetComponent<engine::UiButton>()) control->interactable = !locked;
  engine::Transform& t = button.GetTransform();
  if (t.ChildCount() > LevelPanel::LockIconChild)
    t.Child(LevelPanel::LockIconChild)->Owner().SetActive(locked);
}

}  // namespace

int LevelPanel::UnlockedLevels() {
  BrawnManager& wallet = BrawnManager::Instance();
  const int levels = LevelUnlocks::Reconcile();
  if (levels >= 1) return levels;
  engine::Log::Warning("level panel: the stored level count " + std::to_string(levels) +
                       " is below 1; level 1 is unlocked");
  wallet.SetLevels(1);
  return 1;
}

void LevelPanel::Init() {
  OnClick(CloseBtn, [] { UIManager::Instance().HidePanel<LevelPanel>(); });
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    auto* button = levelButtons[i] ? levelButtons[i]->GetComponent<engine::UiButton>() : nullptr;
    if (!button) continue;
    const int level = static_cast<int>(i) + 1;
    button->AddClickListener([this, level] { GetClickLevelID(level); });
  }
  OnClick(prevBtn, [this] { PagePrev(); });
  OnClick(nextBtn, [this] { PageNext(); });
  OnClick(unlockBtn, [this] { UnLocked(); });
  LockLevels();
  SetUnLockingStatus();
  pageIndex = 0;
  ShowPage();
}

void LevelPanel::LockLevels() {
  for (auto& button : levelButtons)
    if (button) SetLocked(*button, true);
}

void LevelPanel::SetUnLockingStatus() {
  const size_t open = static_cast<size_t>(UnlockedLevels());
  // One past the last button means every level was won; more than that is not a count the
  // game writes.
  static bool loggedAbove = false;
  if (open > levelButtons.size() + 1 && !loggedAbove) {
    loggedAbove = true;
    engine::Log::Warning("level panel: the stored level count " + std::to_string(open) +
                         " is above the " + std::to_string(levelButtons.size()) +
                         " levels; all are open");
  }
  for (size_t i = 0; i < levelButtons.size() && i < open; ++i)
    if (levelButtons[i]) SetLocked(*levelButtons[i], false);
}

void LevelPanel::GetClickLevelID(int levelID) {
  BrawnManager& wallet = BrawnManager::Instance();
  if (levelID < 1 || levelID > static_cast<int>(levelButtons.size()) ||
      levelID > UnlockedLevels()) {
    engine::Log::Warning("level panel: level " + std::to_string(levelID) + " is not open");
    return;
  }
  if (wallet.Brawns() <= 0) {
    StageFlow::OpenEnergyPanel();
    return;
  }
  wallet.SetBrawns(wallet.Brawns() - 1);
  UIManager& ui = UIManager::Instance();
  ui.HidePanel<MainPanel>();
  ui.HidePanel<LevelPanel>();
  wallet.tempLevelId = levelID;
  // The game scene builds the saved stage order: the chosen level's.
  if (SaveDataManager* progress = SaveDataManager::I()) progress->UpdateStageOrder(levelID - 1);
  engine::SceneManager::Load(ShellScenes::Load);
  PlayButtonSound();
}

UnlockPanel::Offer LevelPanel::NextLevelOffer() {
  UnlockPanel::Offer offer;
  offer.onSuccess = [] {
    BrawnManager::Instance().NextLevel();
    if (LevelPanel* panel = UIManager::Instance().GetPanel<LevelPanel>())
      panel->SetUnLockingStatus();
  };
  return offer;
}

void LevelPanel::UnLocked() {
  UnlockPanel::Show(NextLevelOffer());
}

void LevelPanel::PageNext() {
  if (pages.empty()) return;
  pageIndex = pageIndex + 1 >= static_cast<int>(pages.size()) ? 0 : pageIndex + 1;
  ShowPage();
  AdShow::AdCom();
}

void LevelPanel::PagePrev() {
  if (pages.empty()) return;
  pageIndex = pageIndex - 1 < 0 ? static_cast<int>(pages.size()) - 1 : pageIndex - 1;
  ShowPage();
  AdShow::AdCom();
}

void LevelPanel::ShowPage() {
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == pageIndex);
  if (pageText)
    pageText->SetText(std::to_string(pageIndex + 1) + "/" + std::to_string(pages.size()));
}

void LevelPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdLevelChoose();
}

void LevelPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}
