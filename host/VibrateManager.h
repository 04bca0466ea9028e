#pragma once
// The template layer's vibration front: a persistent scene singleton that forwards requests
// to the platform's vibrator, created through VibratorFactory on first use and released when
// the manager's object is destroyed.
#include <memory>

#include "foundation/SceneSingleton.h"
#include "host/IVibrate.h"

class VibrateManager : public SceneSingleton<VibrateManager> {
 public:
  // The vibrator, created on the first read and kept.
  IVibrate& Vibrator();
  void Vibrate(VibrateType Type);
  const char* TypeName() const override { return "VibrateManager"; }

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<IVibrate> _Vibrator;
};
