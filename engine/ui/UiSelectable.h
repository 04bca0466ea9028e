#pragma once
// Base of the UI controls a player can use (buttons, sliders, toggles): an interactable flag,
// looks for the normal, hovered, pressed, selected and disabled states (a tint of the target
// graphic and a squash of the rectangle while pressed), and the hooks of keyboard and
// game-pad navigation. A control is usable when interactable, active and under no alpha group
// that is not interactable.
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiCopiedRefs.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class NavDirection { Left, Right, Up, Down };
enum class SelectableState { Normal, Hovered, Pressed, Selected, Disabled };

struct SelectableLook {
  Color normal{1, 1, 1, 1};
  Color hovered{0.94f, 0.94f, 0.94f, 1};
  Color pressed{0.82f, 0.82f, 0.82f, 1};
  Color selected{0.94f, 0.94f, 0.94f, 1};
  Color disabled{0.7f, 0.72f, 0.76f, 0.8f};
  Vec2 pressedScale{1.04f, 0.9f};  // squash while held
};

class AlphaGroup;
class UiRect;

class UiSelectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  SelectableLook look;
  // The graphic tinted by the look; the first graphic on this object when not set.
  Ref<UiGraphic> targetGraphic;

  bool IsInteractable() const;
  SelectableState State() const;
  bool IsSelected() const { return selected_; }
  bool IsPressed() const { return !pressedBy_.empty(); }
  bool IsHovered() const { return !hoveredBy_.empty(); }

  // "Submit" on the selected control.
  virtual void Submit() {}
  // A navigation move while selected; true when the control used it (a slider's left and
  // right), so the selection stays.
  virtual bool Move(NavDirection) { return false; }
  // Applies the look for the current state; the UI system calls it before each layout.
  virtual void Refresh();

  bool AcceptsPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& event) override;

  // Enabled selectables in the order they became enabled.
  static const std::vector<UiSelectable*>& Enabled();
  // Told by the UI system; leaving the selected state runs the deselect listeners, in the
  // order they were added.
  void SetSelected(bool selected);
  // Runs `listener` each time this control stops being the selected one (another control was
  // selected or the selection was cleared). Returns an id for RemoveDeselectListener.
  int AddDeselectListener(std::function<void()> listener);
  void RemoveDeselectListener(int id);

 protected:
  UiSelectable() = default;
  // A copy keeps the settings and the look; it is not hovered, pressed or selected, and its
  // target graphic follows the original's within the copied tree (UiCopiedRefs).
  UiSelectable(const UiSelectable& other);
  void OnWake() override { copiedRefs_.Resolve(Owner()); }
  void OnEnable() override;
  void OnDisable() override;
  UiGraphic* Target() const;
  UiCopiedRefs copiedRefs_;

 private:
  std::vector<std::pair<int, std::function<void()>>> deselectListeners_;
  int nextDeselectId_ = 0;
  std::set<int> hoveredBy_;
  std::set<int> pressedBy_;
  bool selected_ = false;
  // What Refresh and IsInteractable read, looked up again only when the scene's structure
  // changed: the first graphic and rectangle on this object, the alpha groups on it and above.
  struct Lookups {
    uint64_t version = UINT64_MAX;
    UiGraphic* graphic = nullptr;
    UiRect* rect = nullptr;
    std::vector<const AlphaGroup*> groups;
  };
  mutable Lookups lookups_;
  const Lookups& Found() const;
};

}  // namespace engine
