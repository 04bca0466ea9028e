#pragma once
// The game scene's shell script: tells the host "onReqOperate" 2 when it wakes, and one second
// (scaled time) after it starts shows the HUD panel, with the tutorial on the first play
// ("QuorbelinPlayTimes" not yet 1). The back key (BackKey) goes to the topmost panel: a dialog
// closes, the pause card resumes, a result card goes home, the HUD opens the pause card; before
// the HUD shows, back opens the pause card too.
#include "engine/core/Behaviour.h"

class GameScene : public engine::Behaviour {
 public:
  static constexpr float ShowAdDelaySeconds = 1.0f;
  void ShowAd();
  const char* TypeName() const override { return "GameScene"; }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
};
