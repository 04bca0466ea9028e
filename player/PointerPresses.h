#pragma once
// The pointer as the character's one button: the mouse's left button or any finger on a touch
// screen. A pointer that goes down over a UI control (anything the UI's hit test finds: pause,
// restart, card and dialog buttons, any raycast target) belongs to the UI, and neither its
// press nor its release reaches the character; the touch jump button, an object tagged
// ActionButtonTag (or under one), is the exception and plays the character. A press and its
// release within one frame both count; several presses in one frame count once.
#include <set>

#include "engine/core/Math.h"

class PointerPresses {
 public:
  static constexpr const char* ActionButtonTag = "ActionButton";

  struct Frame {
    bool down = false;  // a press for the character began this frame
    bool up = false;    // a press for the character ended this frame
  };
  // Reads this frame's input snapshot; call once per frame.
  Frame Read();

  // Whether a press at `screen` (pixels, y up) lands on a UI control other than the jump button.
  static bool OverControl(engine::Vec2 screen);

 private:
  bool mouseOnUi_ = false;     // the mouse's press in progress began over a control
  std::set<int> fingersOnUi_;  // fingers down whose touch began over a control
};
