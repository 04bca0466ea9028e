/*
 * Turns touch contacts into press, drag and release callbacks for one UI object. Each frame it
 * hit-tests every contact and raises the callback for its phase. No contact is remembered between
 * frames, so a finger sliding onto the button starts with a drag.
 */
#include "shell/panels/TouchButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

using engine::TouchPhase;

void TouchButton::OnWake() {
  image = Owner().GetComponent<engine::UiImage>();
  if (!image) image = Owner().AddComponent<engine::UiImage>();
}

bool TouchButton::IsOver(engine::Vec2 screen) const {
  auto* ui = engine::Runtime::Get().GetSystem<engine::UiSystem>();
  if (!ui) return false;
  engine::GameObject* hit = ui->HitTest(screen);
  return hit && hit->Name() == Owner().Name();
}

void TouchButton::OnUpdate() {
  const auto& touches = engine::Input::Touches();
  auto raise = [](const std::function<void()>& event) {
    // Unset callbacks are skipped, because calling an empty std::function throws.
    if (event) event();
  };
  // Counts all contacts on the screen, so a second finger elsewhere stops the log lines but not
  // the callbacks.
  const bool single = touches.size() == 1;
  for (const engine::TouchPoint& touch : touches) {
    if (!IsOver(touch.position)) continue;
    // A tap that began and ended within one frame is a press and its release.
    if (touch.beganThisFrame && touch.phase != TouchPhase::Began) raise(onTouchDown);
    switch (touch.phase) {
      case TouchPhase::Began:
        if (single) engine::Log::Info("触屏按下");
        raise(onTouchDown);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        raise(onTouchDrag);
        break;
      case TouchPhase::Ended:
        if (single) engine::Log::Info("触屏抬起");
        raise(onTouchUp);
        break;
      case TouchPhase::Canceled:
        // A cancelled touch also releases, so a listener holding a press gets its end.
        raise(onTouchUp);
        break;
    }
  }
}
