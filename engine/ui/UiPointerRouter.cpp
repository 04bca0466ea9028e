/*
 * Keeps a record per pointer id between calls and compares each new sample with it to decide which
 * events to send. Process updates the pointers that are present, then releases the absent ones
 * through the same Update. Update runs the hit test, refreshes the hover and then handles a press,
 * a hold or a release. The targets found at the press stay in the record until the release, so a
 * drag goes on reaching its handler after the pointer has left it.
 */
#include "engine/ui/UiPointerRouter.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

void Send(Component* target, PointerEventKind kind, int id, Vec2 position, Vec2 delta,
          Vec2 pressPosition, GameObject* hit) {
  if (!target) return;
  auto* h = dynamic_cast<PointerHandler*>(target);
  PointerEvent e;
  e.kind = kind;
  e.pointerId = id;
  e.position = position;
  e.delta = delta;
  e.pressPosition = pressPosition;
  e.hit = hit;
  Runtime::Guarded("a pointer handler", [h, &e] { h->OnPointer(e); });
}

}  // namespace

void UiPointerRouter::FindChain(Pointer& p, GameObject* hit) {
  const uint64_t version = Runtime::Get().StructureVersion();
  // The chain holds raw pointers, so it is reused only while both the hit object and the structure
  // version are unchanged.
  if (hit == p.chainHit && version == p.chainVersion) return;
  p.chain.clear();
  for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
    for (const auto& c : t->Owner().Components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && !c->IsDestroyRequested())
        p.chain.push_back({c.get(), h});
  p.chainHit = hit;
  p.chainVersion = version;
}

Component* UiPointerRouter::FindHandler(Pointer& p, GameObject* hit, PointerEventKind kind) {
  FindChain(p, hit);
  for (const Handler& h : p.chain)
    if (h.component->IsActiveAndEnabled() && h.handler->AcceptsPointer(kind)) return h.component;
  return nullptr;
}

void UiPointerRouter::SetHovered(int id, Pointer& p, GameObject* hit) {
  FindChain(p, hit);
  entered_.clear();
  for (const Handler& h : p.chain)
    if (h.component->IsActiveAndEnabled() && h.handler->AcceptsPointer(PointerEventKind::Enter))
      entered_.push_back(h.component);
  if (entered_.empty() && p.hovered.empty()) return;
  keptHovers_.clear();
  for (Ref<Component>& old : p.hovered) {
    Component* c = old.Get();
    if (!c) continue;
    // A handler found in both lists, such as one on a parent shared by the old and new hit
    // objects, gets neither Exit nor Enter.
    if (std::find(entered_.begin(), entered_.end(), c) == entered_.end())
      Send(c, PointerEventKind::Exit, id, p.position, Vec2(0), p.pressPosition, hit);
    else
      keptHovers_.push_back(old);
  }
  // The exits have been sent by now, so handlers being left hear of it before others are entered.
  for (Component* c : entered_) {
    const bool had = std::any_of(keptHovers_.begin(), keptHovers_.end(),
                                 [c](const Ref<Component>& r) { return r.Get() == c; });
    if (!had) {
      Send(c, PointerEventKind::Enter, id, p.position, Vec2(0), p.pressPosition, hit);
      keptHovers_.emplace_back(c);
    }
  }
  p.hovered.swap(keptHovers_);
}

void UiPointerRouter::Update(int id, Pointer& p, const PointerSample& s, const HitTest& hitTest,
                             const PressListener& onPress) {
  const Vec2 delta = s.position - p.position;
  p.position = s.position;
  GameObject* hit = hitTest(s.position);
  // Runs before the press is handled, so a finger touching down sends Enter ahead of Down.
  if (s.pressed || s.hovers) SetHovered(id, p, hit);

  if (s.pressed && !p.pressed) {
    p.pressed = true;
    p.dragging = false;
    p.pressPosition = s.position;
    // Each kind is looked up separately, so one press can give Down and Click to an inner control
    // and the drag to a handler further up.
    p.downTarget = FindHandler(p, hit, PointerEventKind::Down);
    p.clickTarget = FindHandler(p, hit, PointerEventKind::Click);
    p.dragTarget = FindHandler(p, hit, PointerEventKind::BeginDrag);
    if (onPress) onPress(hit);
    Send(p.downTarget.Get(), PointerEventKind::Down, id, s.position, Vec2(0), p.pressPosition, hit);
  } else if (s.pressed && p.pressed) {
    // Travel is measured from the press, not from the last sample. Pressed at x 100, a move to 106
    // sends nothing; a move to 112 sends BeginDrag and then a Drag of 12, not just the latest 6.
    if (!p.dragging && p.dragTarget && glm::length(s.position - p.pressPosition) > DragThreshold) {
      p.dragging = true;
      Send(p.dragTarget.Get(), PointerEventKind::BeginDrag, id, s.position, Vec2(0),
           p.pressPosition, hit);
      // The travel up to the threshold counts: the content follows the finger exactly.
      Send(p.dragTarget.Get(), PointerEventKind::Drag, id, s.position, s.position - p.pressPosition,
           p.pressPosition, hit);
    } else if (p.dragging && delta != Vec2(0)) {
      Send(p.dragTarget.Get(), PointerEventKind::Drag, id, s.position, delta, p.pressPosition, hit);
    }
  } else if (!s.pressed && p.pressed) {
    p.pressed = false;
    Send(p.downTarget.Get(), PointerEventKind::Up, id, s.position, delta, p.pressPosition, hit);
    // The dragging flag is set only when a drag target exists, so a press that travels far over
    // handlers that take no drags can still end in a click.
    if (p.dragging) {
      Send(p.dragTarget.Get(), PointerEventKind::EndDrag, id, s.position, delta, p.pressPosition,
           hit);
    } else if (Component* click = p.clickTarget.Get();
               click && !clickedThisFrame_ &&
               FindHandler(p, hit, PointerEventKind::Click) == click) {
      clickedThisFrame_ = true;
      Send(click, PointerEventKind::Click, id, s.position, delta, p.pressPosition, hit);
    }
    p.dragging = false;
    p.downTarget.Reset();
    p.clickTarget.Reset();
    p.dragTarget.Reset();
  }
  // Comes after the release events, so a finger's Exit follows its Up and Click.
  if (!s.pressed && !s.hovers) SetHovered(id, p, nullptr);  // a lifted finger leaves
}

void UiPointerRouter::Process(const std::vector<PointerSample>& pointers, const HitTest& hitTest,
                              const PressListener& onPress) {
  present_.clear();
  for (const PointerSample& s : pointers) {
    present_.push_back(s.id);
    auto [it, fresh] = pointers_.try_emplace(s.id);
    // Starting at the sample's own position makes the first delta zero instead of a jump from the
    // origin.
    if (fresh) it->second.position = s.position;
    Update(s.id, it->second, s, hitTest, onPress);
  }
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (std::find(present_.begin(), present_.end(), it->first) != present_.end()) {
      ++it;
      continue;
    }
    // An absent pointer is released where it was last seen, so it can still click there before its
    // record is erased.
    PointerSample gone{it->first, it->second.position, false, false};
    Update(it->first, it->second, gone, hitTest, onPress);
    it = pointers_.erase(it);
  }
}

void UiPointerRouter::Reset() {
  // The hit test finds nothing, so a held pointer gets Up, EndDrag if it was dragging, and Exit,
  // but no click.
  Process(
      {}, [](Vec2) { return nullptr; }, nullptr);
}

}  // namespace engine
