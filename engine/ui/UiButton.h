#pragma once
// A control that reports a click: a press and a release of the same pointer over it (or
// "Submit" while it is selected), only while it is interactable.
#include <functional>
#include <map>

#include "engine/ui/UiSelectable.h"

namespace engine {

class UiButton : public CopyableComponent<UiButton, UiSelectable> {
 public:
  UiButton() = default;
  // A copy starts without click listeners: they are code that captured the original's objects.
  UiButton(const UiButton& other) : CopyableComponent(other) {}
  // Returns an id for RemoveClickListener.
  int AddClickListener(std::function<void()> listener);
  void RemoveClickListener(int id);
  void RemoveAllClickListeners() { listeners_.clear(); }
  // Runs the listeners in the order they were added, when interactable.
  void Click();

  void Submit() override { Click(); }
  bool AcceptsPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& event) override;
  const char* TypeName() const override { return "UiButton"; }

 private:
  std::map<int, std::function<void()>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
