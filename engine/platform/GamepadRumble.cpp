#include "engine/platform/GamepadRumble.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

bool GamepadRumble::Rumble(float strength, uint32_t milliseconds) {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 || milliseconds == 0) return false;
  const auto level = static_cast<uint16_t>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
  bool any = false;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    // Only pads the platform already opened; this never opens or closes a device.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (pad && SDL_GameControllerRumble(pad, level, level, milliseconds) == 0) any = true;
  }
  return any;
}

}  // namespace engine
