#pragma once
// Switches the canvas scaler on its object to height matching (match 1) when the screen is
// relatively wider than the reference portrait screen, once, when it wakes; on taller or
// equal screens the scaler stays as the scene set it.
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

 private:
  float WideScreenJudgeRate;  // height / width of ScreenSize: 1.775
};
