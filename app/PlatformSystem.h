#pragma once
// The first system of every frame: pumps the platform's events into the input model and
// publishes the screen's size and safe area (applying the game's display requests).
#include "engine/core/EngineSystem.h"
#include "engine/platform/Platform.h"

class PlatformSystem : public engine::EngineSystem {
 public:
  explicit PlatformSystem(engine::Platform& platform) : platform_(platform) {}
  void BeginFrame() override {
    platform_.PumpEvents();
    platform_.SyncScreen();
  }

 private:
  engine::Platform& platform_;
};
