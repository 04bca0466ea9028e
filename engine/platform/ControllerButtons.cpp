/*
 * Translates a controller button index into the game's own joystick button number by a table
 * lookup. Compile-time checks tie the engine's enumerators to SDL's constants, because the table
 * is indexed by the same numbers that arrive in SDL's button events. The lookup keeps no state, so
 * it can be called at any time.
 */
#include "engine/platform/ControllerButtons.h"

#include <SDL.h>

#include <array>

namespace engine {

// DesktopPlatform passes SDL's button number on unconverted, so an enumerator that drifted from
// SDL's value would pick the wrong table entry; these stop the build instead.
static_assert(static_cast<int>(ControllerButton::South) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(ControllerButton::East) == SDL_CONTROLLER_BUTTON_B);
static_assert(static_cast<int>(ControllerButton::West) == SDL_CONTROLLER_BUTTON_X);
static_assert(static_cast<int>(ControllerButton::North) == SDL_CONTROLLER_BUTTON_Y);
static_assert(static_cast<int>(ControllerButton::Back) == SDL_CONTROLLER_BUTTON_BACK);
static_assert(static_cast<int>(ControllerButton::Guide) == SDL_CONTROLLER_BUTTON_GUIDE);
static_assert(static_cast<int>(ControllerButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(static_cast<int>(ControllerButton::LeftStick) == SDL_CONTROLLER_BUTTON_LEFTSTICK);
static_assert(static_cast<int>(ControllerButton::RightStick) == SDL_CONTROLLER_BUTTON_RIGHTSTICK);
static_assert(static_cast<int>(ControllerButton::LeftShoulder) ==
              SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
static_assert(static_cast<int>(ControllerButton::RightShoulder) ==
              SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
static_assert(static_cast<int>(ControllerButton::DPadUp) == SDL_CONTROLLER_BUTTON_DPAD_UP);
static_assert(static_cast<int>(ControllerButton::DPadDown) == SDL_CONTROLLER_BUTTON_DPAD_DOWN);
static_assert(static_cast<int>(ControllerButton::DPadLeft) == SDL_CONTROLLER_BUTTON_DPAD_LEFT);
static_assert(static_cast<int>(ControllerButton::DPadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(ControllerButton::Misc) == SDL_CONTROLLER_BUTTON_MISC1);
static_assert(static_cast<int>(ControllerButton::Paddle1) == SDL_CONTROLLER_BUTTON_PADDLE1);
static_assert(static_cast<int>(ControllerButton::Touchpad) == SDL_CONTROLLER_BUTTON_TOUCHPAD);

int JoystickButtonNumber(int controllerButton) {
  // Indexed by device button index; the README's table.
  static constexpr std::array<int, 21> Numbers = {
      16,  // South
      17,  // East
      18,  // West
      19,  // North
      10,  // Back
      8,   // Guide
      9,   // Start
      6,   // LeftStick
      7,   // RightStick
      4,   // LeftShoulder
      5,   // RightShoulder
      0,   // DPadUp
      1,   // DPadDown
      2,   // DPadLeft
      3,   // DPadRight
      11,  // Misc
      20,  // Paddle1
      21,  // Paddle2
      22,  // Paddle3
      23,  // Paddle4
      12,  // Touchpad
  };
  // South (0) gives 16 and DPadUp (11) gives 0, so 0 is a real answer and only -1 means unknown;
  // index 21 is the first one past the table. A new button needs an entry at its own position,
  // since a missing initialiser would read as 0.
  if (controllerButton < 0 || controllerButton >= static_cast<int>(Numbers.size())) return -1;
  return Numbers[static_cast<size_t>(controllerButton)];
}

}  // namespace engine
