#pragma once
// A button driven by touch-screen contacts only (no mouse): each frame, every touch over the
// button raises onTouchDown when it began, onTouchDrag while it moves or rests and onTouchUp
// when it ended or was cancelled (a touch that began and ended within one frame raises both,
// down first). With exactly one touch the begin and the end are also logged.
// A touch is over the button when the topmost UI object under it is the button's own object
// (compared by name).
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UiImage.h"

class TouchButton : public engine::Behaviour {
 public:
  std::function<void()> onTouchDown;
  std::function<void()> onTouchDrag;
  std::function<void()> onTouchUp;
  engine::Ref<engine::UiImage> image;  // added when missing

  // Whether a touch at `screen` (pixels, y up) is over this button.
  bool IsOver(engine::Vec2 screen) const;
  const char* TypeName() const override { return "TouchButton"; }

 protected:
  void OnWake() override;
  void OnUpdate() override;
};
