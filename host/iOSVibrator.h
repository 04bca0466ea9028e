#pragma once
// The place of the iOS device vibrator; this build has no iOS platform, so it does nothing.
#include "host/IVibrate.h"

class iOSVibrator : public IVibrate {
 public:
  void Initialize() override {}
  void Vibrate(VibrateType) override {}
  void Release() override {}
};
