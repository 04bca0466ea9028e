#pragma once
// What a component implements to receive pointer and touch events from the UI. A component
// may derive from this and from Component (or Behaviour) at once. Events go to the nearest
// object, from the topmost hit object up to its canvas, with a handler that accepts the kind.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEvent {
  PointerEventKind kind = PointerEventKind::Down;
  int pointerId = 0;          // -1 the mouse, else the finger id
  Vec2 position{0};           // screen pixels, y up
  Vec2 delta{0};              // screen pixels moved since the last event of this pointer
  Vec2 pressPosition{0};      // where the pointer went down
  GameObject* hit = nullptr;  // the topmost object under the pointer (may be null on Up/Exit)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool AcceptsPointer(PointerEventKind kind) const = 0;
  virtual void OnPointer(const PointerEvent& event) = 0;
};

}  // namespace engine
