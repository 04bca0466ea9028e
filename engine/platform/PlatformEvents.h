#pragma once
// Raw device events as the platform's event pump reads them, before any input model sees
// them. Every method has an empty default so a listener overrides only what it needs.
// Coordinates are window pixels with the origin at the top-left corner, y down.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class PlatformEvents {
 public:
  virtual ~PlatformEvents() = default;

  // Mouse (the primary pointer). button: 0 left, 1 middle, 2 right, 3+ extra buttons.
  virtual void OnPointerDown(int /*button*/, Vec2 /*pixel*/) {}
  virtual void OnPointerUp(int /*button*/, Vec2 /*pixel*/) {}
  virtual void OnPointerMove(Vec2 /*pixel*/) {}
  // Mouse wheel in notches; positive y scrolls up/away from the user.
  virtual void OnPointerWheel(Vec2 /*notches*/) {}

  // Touches. fingerId is stable from down to up. normalized is 0..1 across the window.
  virtual void OnTouchDown(int64_t /*fingerId*/, Vec2 /*normalized*/, Vec2 /*pixel*/) {}
  virtual void OnTouchMove(int64_t /*fingerId*/, Vec2 /*normalized*/, Vec2 /*pixel*/) {}
  virtual void OnTouchUp(int64_t /*fingerId*/, Vec2 /*normalized*/, Vec2 /*pixel*/) {}

  // Keys by name: "Space", "Escape", "Return", "R", "Left", "Right", "Up", "Down", ...
  // repeat is true for auto-repeated downs while the key is held.
  virtual void OnKeyDown(const std::string& /*key*/, bool /*repeat*/) {}
  virtual void OnKeyUp(const std::string& /*key*/) {}

  // Game controllers. controller identifies the pad for as long as it stays connected.
  // button is the device button index (see ControllerButtons.h, which also gives the
  // "joystick button N" number for it); axis values are -1..1 (triggers 0..1).
  virtual void OnControllerAdded(int /*controller*/) {}
  virtual void OnControllerRemoved(int /*controller*/) {}
  virtual void OnControllerButtonDown(int /*controller*/, int /*button*/) {}
  virtual void OnControllerButtonUp(int /*controller*/, int /*button*/) {}
  virtual void OnControllerAxis(int /*controller*/, int /*axis*/, float /*value*/) {}

  // The user asked to close the window or the app.
  virtual void OnQuit() {}
  // New drawable size in pixels.
  virtual void OnWindowResized(int /*width*/, int /*height*/) {}
  // The app went to the background (paused) or came back (resumed).
  virtual void OnAppPaused() {}
  virtual void OnAppResumed() {}
};

}  // namespace engine
