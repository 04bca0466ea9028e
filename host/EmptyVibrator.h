#pragma once
// The vibrator of platforms where nothing can vibrate: every operation does nothing.
#include "host/IVibrate.h"

class EmptyVibrator : public IVibrate {
 public:
  void Initialize() override {}
  void Vibrate(VibrateType) override {}
  void Release() override {}
};
