#pragma once
// Switches the canvas scaler on its object to height matching (match 1) when the screen is
// relatively wider than the reference portrait screen; on taller or equal screens the scaler
// keeps the matching the scene set. Decided when it wakes and again whenever the screen's size
// changes (a window resized while running lays out as one started at that size).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class WideScreenResize : public engine::CopyableComponent<WideScreenResize, engine::Behaviour> {
 public:
  // The reference portrait screen, width then height (pixels).
  static inline engine::Vec2 ScreenSize{640, 1136};

  WideScreenResize() : WideScreenJudgeRate(ScreenSize.y / ScreenSize.x) {}
  const char* TypeName() const override { return "WideScreenResize"; }

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  void Apply();
  float WideScreenJudgeRate;    // height / width of ScreenSize: 1.775
  float sceneMatch_ = 0;        // the scaler's matching as the scene set it
  engine::Vec2 appliedFor_{0};  // the screen size (pixels) last decided for
};
