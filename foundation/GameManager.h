#pragma once
// The persistent game manager: lap clock, the saved stage number and the start-up settings
// (60 frames per second and log output, one frame after it starts).
#include <memory>

#include "engine/core/Routine.h"
#include "foundation/SceneSingleton.h"
#include "foundation/Timer.h"

class GameManager : public SceneSingleton<GameManager> {
 public:
  float GetElapsedGameTime() { return timer_ ? timer_->GetElapsedGameTime() : 0.f; }
  // Stored under "Ingame"; 1 when absent.
  int CurrentStageNum() const;
  void SetCurrentStageNum(int value);
  void Init() {}
  const char* TypeName() const override { return "GameManager"; }

 protected:
  void OnStart() override;
  void OnApplicationPause(bool) override {}

 private:
  engine::Routine InitGameSettings();
  void InitDebugTimeScale() {}
  std::unique_ptr<Timer> timer_;
};
