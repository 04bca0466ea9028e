#pragma once
// Turns the platform's raw device events into the input model's events: window pixels (top
// left, y down) become screen pixels from the bottom-left corner, controller buttons become
// their "joystick button N" numbers.
#include <functional>

#include "engine/platform/PlatformEvents.h"

class InputBridge : public engine::PlatformEvents {
 public:
  explicit InputBridge(int screenHeight) : screenHeight_(screenHeight) {}

  void OnPointerDown(int button, engine::Vec2 pixel) override;
  void OnPointerUp(int button, engine::Vec2 pixel) override;
  void OnPointerMove(engine::Vec2 pixel) override;
  void OnTouchDown(int64_t finger, engine::Vec2 normalized, engine::Vec2 pixel) override;
  void OnTouchMove(int64_t finger, engine::Vec2 normalized, engine::Vec2 pixel) override;
  void OnTouchUp(int64_t finger, engine::Vec2 normalized, engine::Vec2 pixel) override;
  void OnKeyDown(const std::string& key, bool repeat) override;
  void OnKeyUp(const std::string& key) override;
  void OnControllerButtonDown(int controller, int button) override;
  void OnControllerButtonUp(int controller, int button) override;
  void OnControllerAxis(int controller, int axis, float value) override;
  void OnWindowResized(int width, int height) override;

  // Set by the app: quit, pause and resume notifications.
  std::function<void()> onQuit;
  std::function<void(bool paused)> onPause;
  void OnQuit() override;
  void OnAppPaused() override;
  void OnAppResumed() override;

 private:
  engine::Vec2 Flip(engine::Vec2 pixel) const { return {pixel.x, screenHeight_ - pixel.y}; }
  int screenHeight_;
};
