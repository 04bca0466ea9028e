#pragma once
// The desktop's vibrator: rumbles the connected game pads (Heavy 1.0 for 200 ms, Medium 0.6
// for 120 ms, Selection 0.3 for 40 ms); without a pad that can rumble it writes a log line.
#include "host/IVibrate.h"

class GamepadVibrator : public IVibrate {
 public:
  void Initialize() override {}
  void Vibrate(VibrateType Type) override;
  void Release() override {}
};
