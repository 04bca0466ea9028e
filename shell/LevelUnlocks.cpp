/*
 * Raises the stored level count to what the recorded clears have earned, and never lowers it.
 */
#include "shell/LevelUnlocks.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "persistence/SaveDataManager.h"
#include "shell/BrawnManager.h"
#include "shell/panels/WinPanel.h"

int LevelUnlocks::Reconcile() {
  BrawnManager& wallet = BrawnManager::Instance();
  const int levels = wallet.Levels();
  SaveDataManager* progress = SaveDataManager::I();
  const int cleared = progress ? progress->GetClearedOrder() : -1;
  if (cleared < 0) return levels;
  // Stage order 3 is level 4, so its clear earns level 5; the cap holds the result at one past the
  // last level.
  const int earned = std::min(cleared + 2, WinPanel::LevelCount + 1);
  if (levels >= earned) return levels;
  engine::Log::Warning("levels: the clear of stage order " + std::to_string(cleared) +
                       " had not unlocked level " + std::to_string(earned) + " (" +
                       std::to_string(levels) + " open); unlocked now");
  wallet.SetLevels(earned);
  return earned;
}
