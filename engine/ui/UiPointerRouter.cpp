#include "engine/ui/UiPointerRouter.h"

#include <algorithm>
#include <set>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The nearest handler from `hit` up to the root that takes `kind`.
Component* FindHandler(GameObject* hit, PointerEventKind kind) {
  for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
    for (PointerHandler* h : t->Owner().GetComponents<PointerHandler>()) {
      auto* c = dynamic_cast<Component*>(h);
      if (c && c->IsActiveAndEnabled() && h->AcceptsPointer(kind)) return c;
    }
  return nullptr;
}

std::vector<Component*> EnterHandlers(GameObject* hit) {
  std::vector<Component*> out;
  for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
    for (PointerHandler* h : t->Owner().GetComponents<PointerHandler>()) {
      auto* c = dynamic_cast<Component*>(h);
      if (c && c->IsActiveAndEnabled() && h->AcceptsPointer(PointerEventKind::Enter))
        out.push_back(c);
    }
  return out;
}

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

void UiPointerRouter::SetHovered(int id, Pointer& p, GameObject* hit) {
  const std::vector<Component*> now = EnterHandlers(hit);
  std::vector<Ref<Component>> kept;
  for (Ref<Component>& old : p.hovered) {
    Component* c = old.Get();
    if (!c) continue;
    if (std::find(now.begin(), now.end(), c) == now.end())
      Send(c, PointerEventKind::Exit, id, p.position, Vec2(0), p.pressPosition, hit);
    else
      kept.push_back(old);
  }
  for (Component* c : now) {
    const bool had = std::any_of(kept.begin(), kept.end(),
                                 [c](const Ref<Component>& r) { return r.Get() == c; });
    if (!had) {
      Send(c, PointerEventKind::Enter, id, p.position, Vec2(0), p.pressPosition, hit);
      kept.emplace_back(c);
    }
  }
  p.hovered = std::move(kept);
}

void UiPointerRouter::Update(int id, Pointer& p, const PointerSample& s, const HitTest& hitTest,
                             const PressListener& onPress) {
  const Vec2 delta = s.position - p.position;
  p.position = s.position;
  GameObject* hit = hitTest(s.position);
  if (s.pressed || s.hovers) SetHovered(id, p, hit);

  if (s.pressed && !p.pressed) {
    p.pressed = true;
    p.dragging = false;
    p.pressPosition = s.position;
    p.downTarget = FindHandler(hit, PointerEventKind::Down);
    p.clickTarget = FindHandler(hit, PointerEventKind::Click);
    p.dragTarget = FindHandler(hit, PointerEventKind::BeginDrag);
    if (onPress) onPress(hit);
    Send(p.downTarget.Get(), PointerEventKind::Down, id, s.position, Vec2(0), p.pressPosition, hit);
  } else if (s.pressed && p.pressed) {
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
    if (p.dragging) {
      Send(p.dragTarget.Get(), PointerEventKind::EndDrag, id, s.position, delta, p.pressPosition,
           hit);
    } else if (Component* click = p.clickTarget.Get();
               click && FindHandler(hit, PointerEventKind::Click) == click) {
      Send(click, PointerEventKind::Click, id, s.position, delta, p.pressPosition, hit);
    }
    p.dragging = false;
    p.downTarget.Reset();
    p.clickTarget.Reset();
    p.dragTarget.Reset();
  }
  if (!s.pressed && !s.hovers) SetHovered(id, p, nullptr);  // a lifted finger leaves
}

void UiPointerRouter::Process(const std::vector<PointerSample>& pointers, const HitTest& hitTest,
                              const PressListener& onPress) {
  std::set<int> present;
  for (const PointerSample& s : pointers) {
    present.insert(s.id);
    auto [it, fresh] = pointers_.try_emplace(s.id);
    if (fresh) it->second.position = s.position;
    Update(s.id, it->second, s, hitTest, onPress);
  }
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (present.count(it->first)) {
      ++it;
      continue;
    }
    PointerSample gone{it->first, it->second.position, false, false};
    Update(it->first, it->second, gone, hitTest, onPress);
    it = pointers_.erase(it);
  }
}

void UiPointerRouter::Reset() {
  Process(
      {}, [](Vec2) { return nullptr; }, nullptr);
}

}  // namespace engine
