#pragma once
// One snapshot per frame of pointer, touches, keys and game-pad buttons and axes.
// "went down" and "went up" hold for the one frame in which the change was seen; a press and
// a release within one frame both show (down and up in the same frame; a touch that began and
// ended in one frame is Ended with beganThisFrame set).
//
// Names: keys by their printed name ("Space", "Escape", "Return", "R", "Left", "Right", "Up",
// "Down", "A".."Z", "0".."9"); game-pad buttons as "joystick button N" (numbering in
// engine/platform/README.md); virtual buttons "Submit" (Return, or the pad's south button 16)
// and "Cancel" (Escape, or the east button 17); axes "Horizontal" and "Vertical" in -1..1
// (arrow keys, A/D and W/S, the pad's left stick and d-pad).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct TouchPoint {
  int fingerId = 0;
  Vec2 position{0};  // pixels from the bottom-left corner of the screen
  TouchPhase phase = TouchPhase::Began;
  // The touch began in this frame too: with phase Ended or Canceled, a tap that came and went
  // between two frames (it counts as a press and its release).
  bool beganThisFrame = false;
};

// A device event, fed by the platform backend or by a script.
struct InputEvent {
  enum class Kind {
    KeyDown,
    KeyUp,
    PointerDown,
    PointerUp,
    PointerMove,
    TouchDown,
    TouchMove,
    TouchUp,
    PadDown,
    PadUp,
    PadAxis
  };
  Kind kind;
  std::string name;  // key name; pad button number as text; axis name for PadAxis
  int id = 0;        // pointer button (0 primary) or finger id
  Vec2 position{0};  // pixels from the bottom-left corner
  float value = 0;   // PadAxis value in -1..1
};

class Input {
 public:
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool AnyKeyDown();

  static bool GetPointer(int button = 0);
  static bool GetPointerDown(int button = 0);
  static bool GetPointerUp(int button = 0);
  static Vec2 PointerPosition();
  // True when the primary pointer is a mouse (desktop), false on touch-only devices.
  static bool PointerIsMouse();
  static void SetPointerIsMouse(bool mouse);

  static int TouchCount();
  static TouchPoint GetTouch(int index);
  static const std::vector<TouchPoint>& Touches();

  // Game-pad and virtual buttons: "joystick button N", "Submit", "Cancel".
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static float GetAxis(std::string_view name);

  // Backend side: queue an event for the next snapshot; build the snapshot.
  static void Feed(const InputEvent& event);
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
