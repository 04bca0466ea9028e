/*
 * Merges mouse and touch into one press flag and one release flag per frame. OverControl is asked
 * only when a pointer goes down, and the answer is kept until that pointer lifts, so a release
 * follows its press wherever the pointer has moved since. Because of that memory, a frame without
 * a Read could lose a press or its release.
 */
#include "player/PointerPresses.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

using engine::Input;
using engine::TouchPhase;

bool PointerPresses::OverControl(engine::Vec2 screen) {
  if (!engine::Runtime::Exists()) return false;
  auto* ui = engine::Runtime::Get().GetSystem<engine::UiSystem>();
  engine::GameObject* hit = ui ? ui->HitTest(screen) : nullptr;
  for (engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
    if (t->Owner().CompareTag(ActionButtonTag)) return false;
  return hit != nullptr;
}

PointerPresses::Frame PointerPresses::Read() {
  Frame frame;
  auto press = [this, &frame] {
    mouseOnUi_ = OverControl(Input::PointerPosition());
    frame.down = frame.down || !mouseOnUi_;
  };
  auto release = [this, &frame] {
    frame.up = frame.up || !mouseOnUi_;
    mouseOnUi_ = false;
  };
  const bool down = Input::GetPointerDown(0), up = Input::GetPointerUp(0);
  // The release goes first so that it is judged by the old press's mouseOnUi_, before the new
  // press overwrites it.
  if (down && up && Input::GetPointer(0)) {  // released, then pressed again
    release();
    press();
  } else {
    if (down) press();
    if (up) release();
  }
  for (const engine::TouchPoint& touch : Input::Touches()) {
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (touch.phase == TouchPhase::Began || touch.beganThisFrame) {
      if (OverControl(touch.position))
        fingersOnUi_.insert(touch.fingerId);
      else
        frame.down = true;
    }
    if (ended) frame.up = frame.up || fingersOnUi_.erase(touch.fingerId) == 0;
  }
  return frame;
}
