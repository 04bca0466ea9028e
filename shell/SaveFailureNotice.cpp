/*
 * Shows or hides a warning line by asking both stores, each frame, whether their data reaches
 * disk.
 */
#include "shell/SaveFailureNotice.h"

#include "engine/assets/Preferences.h"
#include "persistence/SaveDataManager.h"

bool SaveFailureNotice::ProgressNotKept() {
  const engine::PreferenceStore& preferences = engine::Preferences::Store();
  const bool preferencesLost =
      !preferences.Save() || (!preferences.IsPersistent() && !preferences.File().empty());
  SaveDataManager* progress = SaveDataManager::I();
  return preferencesLost || (progress && progress->LastSaveFailed());
}

void SaveFailureNotice::Refresh() {
  if (!line) return;
  const bool show = ProgressNotKept();
  // Switches the object only when its state differs, not every frame.
  if (line->ActiveSelf() != show) line->SetActive(show);
}
