#pragma once
// An on/off control: a click or "Submit" flips it; the checkmark object is active exactly
// while it is on. Listeners hear every change.
#include <functional>
#include <map>

#include "engine/ui/UiSelectable.h"

namespace engine {

class UiToggle : public CopyableComponent<UiToggle, UiSelectable> {
 public:
  UiToggle() = default;
  // A copy keeps the state, starts without listeners, and its checkmark follows the
  // original's within the copied tree.
  UiToggle(const UiToggle& other);
  Ref<GameObject> checkmark;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);
  int AddValueListener(std::function<void(bool)> listener);
  void RemoveValueListener(int id);

  void Submit() override;
  void Refresh() override;
  bool AcceptsPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& event) override;
  const char* TypeName() const override { return "UiToggle"; }

 private:
  bool on_ = false;
  std::map<int, std::function<void(bool)>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
