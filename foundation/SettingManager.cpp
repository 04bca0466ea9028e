#include "foundation/SettingManager.h"

#include <algorithm>
#include <string>

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

int SettingManager::FrameRate() const {
  const int stored = engine::Preferences::GetInt(FrameRateKey, DefaultFrameRate);
  const int rate = std::clamp(stored, MinFrameRate, MaxFrameRate);
  static bool logged = false;
  if (rate != stored && !logged) {
    logged = true;
    engine::Log::Warning("display: the stored frame rate " + std::to_string(stored) +
                         " is outside 60..240; using " + std::to_string(rate));
  }
  return rate;
}

void SettingManager::SetFrameRate(int value) {
  engine::Preferences::SetInt(FrameRateKey, value);
}

bool SettingManager::IsFullScreen() const {
  return engine::Preferences::GetInt(IsFullScreenKey, 1) == 1;
}

void SettingManager::SetIsFullScreen(bool value) {
  engine::Preferences::SetInt(IsFullScreenKey, value ? 1 : 0);
}

bool SettingManager::IsVSync() const {
  return engine::Preferences::GetInt(IsVSyncKey, 0) == 1;
}

void SettingManager::SetIsVSync(bool value) {
  engine::Preferences::SetInt(IsVSyncKey, value ? 1 : 0);
}

void SettingManager::OnWake() {
  // The base wake comes first because it holds the singleton's duplicate check.
  SceneSingleton<SettingManager>::OnWake();
  // The platform applies these requests at the start of the next frame.
  engine::Screen::SetTargetFrameRate(FrameRate());
  engine::Screen::SetFullScreen(IsFullScreen());
  engine::Screen::SetVSyncCount(IsVSync() ? 1 : 0);
}
