#pragma once
// Rumbles every connected game pad that can (the desktop's stand-in for a phone's vibration
// motor). Main thread.
#include <cstdint>

namespace engine {

class GamepadRumble {
 public:
  // strength 0..1 drives both motors; milliseconds > 0. True when at least one pad took the
  // request; false when game pads are not in use (headless) or none can rumble.
  static bool Rumble(float strength, uint32_t milliseconds);
};

}  // namespace engine
