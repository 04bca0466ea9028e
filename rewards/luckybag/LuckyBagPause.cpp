/*
 * Keeps a set of holder addresses and stops time while it has entries, so one holder taking twice
 * still needs just one release.
 */
#include "rewards/luckybag/LuckyBagPause.h"

#include <set>

#include "engine/core/Clock.h"
#include "shell/UIManager.h"
#include "shell/panels/PausePanel.h"

namespace {
std::set<const void*>& Holders() {
  static std::set<const void*> holders;
  return holders;
}
}  // namespace

void LuckyBagPause::Take(const void* holder) {
  Holders().insert(holder);
  engine::Time::SetTimeScale(0);
}

void LuckyBagPause::Release(const void* holder) {
  // An unknown or already released holder erases nothing and leaves time as it is.
  if (Holders().erase(holder) == 0 || !Holders().empty()) return;
  if (UIManager::Instance().IsLive(PausePanel::PanelName)) return;
  engine::Time::SetTimeScale(1);
}

bool LuckyBagPause::Held() {
  return !Holders().empty();
}
