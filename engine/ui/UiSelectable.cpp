/*
 * Tracks which pointers hover over or hold a control and whether it is selected, and turns that
 * into one state that drives a tint and a scale. OnPointer and SetSelected only record input;
 * Refresh later reads State and writes the look, so several events before one Refresh show only
 * their final result. State and Refresh share the component lookups cached by Found. Enabling and
 * disabling keep a process-wide list of usable candidates in step.
 */
#include "engine/ui/UiSelectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/AlphaGroup.h"

namespace engine {

namespace {
std::vector<UiSelectable*>& Registry() {
  static std::vector<UiSelectable*> all;
  return all;
}
}  // namespace

// The list is live, not a snapshot: enabling or disabling a control during a loop over it can
// invalidate the iterators.
const std::vector<UiSelectable*>& UiSelectable::Enabled() {
  return Registry();
}

UiSelectable::UiSelectable(const UiSelectable& other)
    : Component(other), PointerHandler(other), interactable(other.interactable), look(other.look) {
  copiedRefs_.Carry(other.Owner(), other.targetGraphic, targetGraphic);
}

void UiSelectable::SetSelected(bool selected) {
  const bool left = selected_ && !selected;
  selected_ = selected;
  if (!left) return;
  // The new state is stored before this point, so a listener that asks IsSelected gets false.
  const auto listeners = deselectListeners_;  // a listener may add or remove listeners
  for (const auto& entry : listeners)
    Runtime::Guarded("a deselect listener", [&entry] { entry.second(); });
}

int UiSelectable::AddDeselectListener(std::function<void()> listener) {
  deselectListeners_.emplace_back(++nextDeselectId_, std::move(listener));
  return nextDeselectId_;
}

void UiSelectable::RemoveDeselectListener(int id) {
  std::erase_if(deselectListeners_, [id](const auto& entry) { return entry.first == id; });
}

void UiSelectable::OnEnable() {
  Registry().push_back(this);
}

void UiSelectable::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  // The pointer sets are emptied before Refresh, so the state cannot be Pressed and the rectangle
  // returns to scale 1.
  hoveredBy_.clear();
  pressedBy_.clear();
  selected_ = false;
  Refresh();
}

const UiSelectable::Lookups& UiSelectable::Found() const {
  const uint64_t version = Runtime::Get().StructureVersion();
  // The cached raw pointers are used only while the structure version matches; UINT64_MAX at the
  // start forces the first lookup.
  if (lookups_.version == version) return lookups_;
  lookups_.graphic = Owner().GetComponent<UiGraphic>();
  lookups_.rect = Owner().GetComponent<UiRect>();
  lookups_.groups.clear();
  for (const Transform* t = &OwnerTransform(); t; t = t->Parent())
    for (const AlphaGroup* g : t->Owner().GetComponents<AlphaGroup>()) lookups_.groups.push_back(g);
  lookups_.version = version;
  return lookups_;
}

bool UiSelectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  // Only the group list is cached; each flag is read afresh, so switching a group takes effect
  // without a structure change.
  for (const AlphaGroup* g : Found().groups)
    if (!g->interactable) return false;
  return true;
}

// The first match wins: a selected control that is also hovered and held reports Pressed.
SelectableState UiSelectable::State() const {
  if (!IsInteractable()) return SelectableState::Disabled;
  if (IsPressed()) return SelectableState::Pressed;
  if (IsHovered()) return SelectableState::Hovered;
  if (selected_) return SelectableState::Selected;
  return SelectableState::Normal;
}

UiGraphic* UiSelectable::Target() const {
  if (UiGraphic* g = targetGraphic.Get()) return g;
  return Found().graphic;
}

void UiSelectable::Refresh() {
  const SelectableState state = State();
  if (UiGraphic* g = Target()) {
    switch (state) {
      case SelectableState::Normal:
        g->SetStateTint(look.normal);
        break;
      case SelectableState::Hovered:
        g->SetStateTint(look.hovered);
        break;
      case SelectableState::Pressed:
        g->SetStateTint(look.pressed);
        break;
      case SelectableState::Selected:
        g->SetStateTint(look.selected);
        break;
      case SelectableState::Disabled:
        g->SetStateTint(look.disabled);
        break;
    }
  }
  if (UiRect* rect = Found().rect)
    rect->visualScale = state == SelectableState::Pressed ? look.pressedScale : Vec2(1);
}

bool UiSelectable::AcceptsPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::Enter || kind == PointerEventKind::Exit ||
         kind == PointerEventKind::Down || kind == PointerEventKind::Up;
}

void UiSelectable::OnPointer(const PointerEvent& e) {
  switch (e.kind) {
    case PointerEventKind::Enter:
      hoveredBy_.insert(e.pointerId);
      break;
    case PointerEventKind::Exit:
      hoveredBy_.erase(e.pointerId);
      break;
    case PointerEventKind::Down:
      // Ids are kept per pointer: with 0 and 1 down, lifting 0 leaves the control pressed. Up
      // erases without this check, so a control made non-interactable mid-press still lets go.
      if (IsInteractable()) pressedBy_.insert(e.pointerId);
      break;
    case PointerEventKind::Up:
      pressedBy_.erase(e.pointerId);
      break;
    default:
      break;
  }
}

}  // namespace engine
