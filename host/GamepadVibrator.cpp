/*
 * Looks up a strength, duration and name for the requested type and passes the first two to the
 * game pad rumble; the name serves only the log line written when no pad can rumble.
 */
#include "host/GamepadVibrator.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/GamepadRumble.h"

namespace {

struct Pulse {
  float strength;  // 0..1
  uint32_t milliseconds;
  const char* name;
};

Pulse PulseOf(VibrateType type) {
  switch (type) {
    case VibrateType::Heavy:
      return {1.0f, 200, "heavy"};
    case VibrateType::Medium:
      return {0.6f, 120, "medium"};
    case VibrateType::Selection:
      return {0.3f, 40, "selection"};
  }
  // Reached only by a value outside the enumeration, which gets the Selection pulse.
  return {0.3f, 40, "selection"};
}

}  // namespace

void GamepadVibrator::Vibrate(VibrateType Type) {
  const Pulse pulse = PulseOf(Type);
  if (!engine::GamepadRumble::Rumble(pulse.strength, pulse.milliseconds))
    engine::Log::Info(std::string("vibrate (") + pulse.name + "): no game pad can rumble");
}
