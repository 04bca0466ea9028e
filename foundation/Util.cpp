/*
 * Reduces mouse and finger input to one pointer, with GetTouchWorldPosition building on
 * GetTouchPosition, which for a mouse asks GetTouch first.
 */
#include "foundation/Util.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

Util::TouchInfo Util::GetTouch() {
  using engine::Input;
  if (Input::PointerIsMouse()) {
    // Down is tested before held, so a frame reporting both reads as BEGAN.
    if (Input::GetPointerDown(0)) return TouchInfo::BEGAN;
    if (Input::GetPointer(0)) return TouchInfo::MOVED;
    if (Input::GetPointerUp(0)) return TouchInfo::ENDED;
    return TouchInfo::NONE;
  }
  if (Input::TouchCount() == 0) return TouchInfo::NONE;
  // The cast needs the engine's phase numbers to match TouchInfo's 0 to 4.
  return static_cast<TouchInfo>(Input::GetTouch(0).phase);
}

engine::Vec3 Util::GetTouchPosition() {
  using engine::Input;
  if (Input::PointerIsMouse()) {
    // A hovering mouse has a position but counts as no touch, hence zero.
    if (GetTouch() == TouchInfo::NONE) return engine::Vec3(0);
    engine::Vec2 p = Input::PointerPosition();
    return {p.x, p.y, 0};
  }
  if (Input::TouchCount() == 0) return engine::Vec3(0);
  engine::Vec2 p = Input::GetTouch(0).position;
  TouchPosition.x = p.x;
  TouchPosition.y = p.y;
  return TouchPosition;
}

engine::Vec3 Util::GetTouchWorldPosition(const engine::Camera& camera) {
  return camera.View().ScreenToWorld(GetTouchPosition(), static_cast<float>(engine::Screen::Width()),
                                     static_cast<float>(engine::Screen::Height()));
}
