/*
 * Each device callback becomes one InputEvent handed to engine::Input, with positions passed
 * through Flip first. Flip depends on screenHeight_, which OnWindowResized keeps current. Quit,
 * pause and resume bypass the input model and go to the app's callbacks, if set.
 */
#include "app/InputBridge.h"

#include "engine/input/Input.h"
#include "engine/platform/ControllerButtons.h"

namespace {

using engine::InputEvent;
using K = InputEvent::Kind;

void Feed(K kind, std::string name, int id, engine::Vec2 position, float value = 0) {
  engine::Input::Feed(InputEvent{kind, std::move(name), id, position, value});
}

}  // namespace

void InputBridge::OnPointerDown(int button, engine::Vec2 pixel) {
  // With a screen height of 1920, a press at window y 100 is fed as y 1820.
  Feed(K::PointerDown, "", button, Flip(pixel));
}
void InputBridge::OnPointerUp(int button, engine::Vec2 pixel) {
  Feed(K::PointerUp, "", button, Flip(pixel));
}
void InputBridge::OnPointerMove(engine::Vec2 pixel) {
  Feed(K::PointerMove, "", 0, Flip(pixel));
}
void InputBridge::OnTouchDown(int64_t finger, engine::Vec2, engine::Vec2 pixel) {
  Feed(K::TouchDown, "", static_cast<int>(finger), Flip(pixel));
}
void InputBridge::OnTouchMove(int64_t finger, engine::Vec2, engine::Vec2 pixel) {
  Feed(K::TouchMove, "", static_cast<int>(finger), Flip(pixel));
}
void InputBridge::OnTouchUp(int64_t finger, engine::Vec2, engine::Vec2 pixel) {
  Feed(K::TouchUp, "", static_cast<int>(finger), Flip(pixel));
}
void InputBridge::OnKeyDown(const std::string& key, bool repeat) {
  // Auto-repeat is dropped, so a held key gives a single KeyDown until it is released.
  if (!repeat) Feed(K::KeyDown, key, 0, engine::Vec2(0));
}
void InputBridge::OnKeyUp(const std::string& key) {
  Feed(K::KeyUp, key, 0, engine::Vec2(0));
}

// A negative number means the button has no joystick number, and the press is ignored. The
// controller index is not passed on, so all pads act as one.
void InputBridge::OnControllerButtonDown(int, int button) {
  if (int n = engine::JoystickButtonNumber(button); n >= 0)
    Feed(K::PadDown, std::to_string(n), 0, engine::Vec2(0));
}
void InputBridge::OnControllerButtonUp(int, int button) {
  if (int n = engine::JoystickButtonNumber(button); n >= 0)
    Feed(K::PadUp, std::to_string(n), 0, engine::Vec2(0));
}

void InputBridge::OnControllerAxis(int, int axis, float value) {
  using engine::ControllerAxis;
  // Only the left stick is forwarded; other axes match neither test and are dropped.
  auto a = static_cast<ControllerAxis>(axis);
  if (a == ControllerAxis::LeftX) Feed(K::PadAxis, "LeftX", 0, engine::Vec2(0), value);
  // The input model's "Vertical" is positive up; the device reports positive down.
  if (a == ControllerAxis::LeftY) Feed(K::PadAxis, "LeftY", 0, engine::Vec2(0), -value);
}

// Events that arrive after this are flipped against the new height, so a stale value would shift
// every y.
void InputBridge::OnWindowResized(int, int height) {
  screenHeight_ = height;
}

void InputBridge::OnQuit() {
  if (onQuit) onQuit();
}
void InputBridge::OnAppPaused() {
  if (onPause) onPause(true);
}
void InputBridge::OnAppResumed() {
  if (onPause) onPause(false);
}
