/*
 * Creates the vibrator on the first request, reuses it afterwards and releases it with the
 * manager.
 */
#include "host/VibrateManager.h"

#include "host/VibratorFactory.h"

IVibrate& VibrateManager::Vibrator() {
  if (!_Vibrator) _Vibrator = VibratorFactory::GetVibrator();
  return *_Vibrator;
}

void VibrateManager::Vibrate(VibrateType Type) {
  Vibrator().Vibrate(Type);
}

void VibrateManager::OnDestroy() {
  // Tests the member directly, because Vibrator() would create one just to release it.
  if (!_Vibrator) return;
  _Vibrator->Release();
  _Vibrator.reset();
}
