#pragma once
// Keyboard and game-pad selection among the selectables on screen: a move goes to the
// usable selectable that lies most squarely and most closely in the asked direction from the
// current one (by their rectangles' centres on screen); with nothing selected, a move selects
// the top-left one (within the scope, when one is set). "Submit" acts on the selected one.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class UiNavigator {
 public:
  UiSelectable* Selected() const { return selected_.Get(); }
  void Select(UiSelectable* selectable);
  void Clear() { Select(nullptr); }
  // Moves the selection (or lets the selected control use the move). `laidOutFrame` is the
  // frame of the last layout: only selectables placed in it are on screen.
  void Move(NavDirection direction, uint64_t laidOutFrame);
  void Submit();
  // Keeps moves among the selectables `accepts` takes (a dialog on top: its own controls);
  // null lifts the limit. A pointer may still select anything.
  void SetScope(std::function<bool(const UiSelectable&)> accepts) { scope_ = std::move(accepts); }
  // The best target from a screen point in a direction among `candidates` (null when none).
  static UiSelectable* FindInDirection(Vec2 from, NavDirection direction,
                                       const std::vector<UiSelectable*>& candidates);

 private:
  Ref<UiSelectable> selected_;
  std::function<bool(const UiSelectable&)> scope_;
};

}  // namespace engine
