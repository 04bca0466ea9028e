/*
 * Keeps the stage number in the preferences, with no cached copy, and sets up the clock and
 * start-up settings.
 */
#include "foundation/GameManager.h"

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "foundation/GlobalPlayerPrefKey.h"

int GameManager::CurrentStageNum() const {
  return engine::Preferences::GetInt(GlobalPlayerPrefKey::CurrentStageNum, 1);
}

void GameManager::SetCurrentStageNum(int value) {
  engine::Preferences::SetInt(GlobalPlayerPrefKey::CurrentStageNum, value);
}

void GameManager::OnStart() {
  // Before this runs, GetElapsedGameTime answers 0.
  timer_ = std::make_unique<Timer>();
  StartRoutine(InitGameSettings());
}

engine::Routine GameManager::InitGameSettings() {
  // The settings below wait for one frame.
  co_await engine::WaitFrame{};
  engine::Screen::SetTargetFrameRate(60);
  engine::Log::SetConsoleEnabled(true);
}
