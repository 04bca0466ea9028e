#pragma once
// "MainScene"'s script: time runs, the main panel shows, the host hears "onReqOperate" 1 half
// a second later (ShowAd), and the stage-progress store loads its file while the menu shows.
// The back key (BackKey: Escape, Android back, pad 9 and 10) goes to the topmost panel: a
// dialog closes, the main panel opens the exit dialog, the way a phone's back button leaves a
// game's home screen.
#include "engine/core/Behaviour.h"

class MenuScene : public engine::Behaviour {
 public:
  static constexpr float ShowAdDelaySeconds = 0.5f;  // scaled time
  void ShowAd();
  const char* TypeName() const override { return "MenuScene"; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
};
