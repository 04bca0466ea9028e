#pragma once
// Game-controller button indices as the event pump reports them, and the game's
// "joystick button N" numbering built on them (see README.md for the table).
namespace engine {

// Device button indices (the standard controller layout, by position).
enum class ControllerButton : int {
  South = 0,  // bottom face button; the "Submit" button
  East = 1,
  West = 2,
  North = 3,
  Back = 4,
  Guide = 5,
  Start = 6,
  LeftStick = 7,
  RightStick = 8,
  LeftShoulder = 9,
  RightShoulder = 10,
  DPadUp = 11,
  DPadDown = 12,
  DPadLeft = 13,
  DPadRight = 14,
  Misc = 15,
  Paddle1 = 16,
  Paddle2 = 17,
  Paddle3 = 18,
  Paddle4 = 19,
  Touchpad = 20,
};

// Axis indices of OnControllerAxis.
enum class ControllerAxis : int {
  LeftX = 0,
  LeftY = 1,  // positive is down
  RightX = 2,
  RightY = 3,
  LeftTrigger = 4,
  RightTrigger = 5,
};

// The "joystick button N" number of a device button index, or -1 for an unknown index.
int JoystickButtonNumber(int controllerButton);

}  // namespace engine
