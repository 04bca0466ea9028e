#pragma once
// A horizontal value 0..1 set by pressing or dragging along the slider's rectangle, or by
// left and right while selected (one step each). The fill rectangle's right anchor and the
// handle's anchors follow the value. Listeners hear every change of the value.
#include <functional>
#include <map>

#include "engine/ui/UiSelectable.h"

namespace engine {

class UiSlider : public CopyableComponent<UiSlider, UiSelectable> {
 public:
  UiSlider() { look.pressedScale = Vec2(1); }  // a squash would shift the value under the finger
  // A copy keeps the value and step, starts without listeners, and its fill and handle follow
  // the original's within the copied tree.
  UiSlider(const UiSlider& other);
  Ref<UiRect> fillRect;    // anchors x 0..value
  Ref<UiRect> handleRect;  // anchors x at value
  float step = 0.1f;       // per navigation move

  float Value() const { return value_; }
  // Clamps to 0..1; tells listeners when the value changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  int AddValueListener(std::function<void(float)> listener);
  void RemoveValueListener(int id);

  bool Move(NavDirection direction) override;
  void Refresh() override;
  bool AcceptsPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& event) override;
  const char* TypeName() const override { return "UiSlider"; }

 private:
  float value_ = 0;
  std::map<int, std::function<void(float)>> listeners_;
  int nextId_ = 1;
  void SetFromScreen(Vec2 screen);
};

}  // namespace engine
