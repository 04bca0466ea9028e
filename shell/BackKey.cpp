/*
 * Reports a back press from keyboard, phone or pad by polling the input.
 */
#include "shell/BackKey.h"

#include "engine/input/Input.h"

bool BackKey::WentDown() {
  using engine::Input;
  return Input::GetKeyDown("Escape") || Input::GetKeyDown(AndroidBack) ||
         Input::GetButtonDown("joystick button 9") || Input::GetButtonDown("joystick button 10");
}
