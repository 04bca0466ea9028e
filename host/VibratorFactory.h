#pragma once
// Chooses the platform's vibrator. By default every platform gets an EmptyVibrator; the app
// installs another maker where something can vibrate (the desktop app: GamepadVibrator).
#include <functional>
#include <memory>

#include "host/IVibrate.h"

class VibratorFactory {
 public:
  using Maker = std::function<std::unique_ptr<IVibrate>()>;

  // A new vibrator from the installed maker, already initialised.
  static std::unique_ptr<IVibrate> GetVibrator();
  // An empty maker restores the default (EmptyVibrator).
  static void SetMaker(Maker maker);
};
