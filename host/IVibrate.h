#pragma once
// A platform vibrator behind VibrateManager. Initialize runs once before the first Vibrate,
// Release once when the manager goes; neither may throw. Main loop only.
#include "host/VibrateType.h"

class IVibrate {
 public:
  virtual ~IVibrate() = default;
  virtual void Initialize() = 0;
  virtual void Vibrate(VibrateType Type) = 0;
  virtual void Release() = 0;
};
