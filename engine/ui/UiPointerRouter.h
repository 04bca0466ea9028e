#pragma once
// Turns pointer and touch samples into UI events for each pointer on its own (several
// fingers at once): enter and exit as the topmost object under it changes, down and up,
// a click when the press and the release land on the same click handler without a drag
// having been taken, and begin-drag, drag and end-drag once the pointer travels past a
// threshold while pressed on something that takes drags.
//
// The handlers above a pointer's hit object are looked up when that object or the scene's
// structure changes, not every frame; whether each one takes an event kind is asked each time.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

struct PointerSample {
  int id = -1;       // -1 the mouse, else the finger id
  Vec2 position{0};  // screen pixels, y up
  bool pressed = false;
  bool hovers = true;  // a mouse hovers while up; a finger exists only while touching
};

class UiPointerRouter {
 public:
  using HitTest = std::function<GameObject*(Vec2)>;
  using PressListener = std::function<void(GameObject* hit)>;
  static constexpr float DragThreshold = 10;  // screen pixels

  // `pointers` holds every pointer present this frame; one absent now is released.
  void Process(const std::vector<PointerSample>& pointers, const HitTest& hitTest,
               const PressListener& onPress);
  // Releases every pointer (the UI was torn down or the app lost focus).
  void Reset();
  // Starts a frame: at most one click is sent per frame (the first; one control acts, however
  // many pointers released on controls in it).
  void NewFrame() { clickedThisFrame_ = false; }

 private:
  struct Handler {
    Component* component;
    PointerHandler* handler;
  };
  struct Pointer {
    Vec2 position{0};
    Vec2 pressPosition{0};
    bool pressed = false;
    bool dragging = false;
    Ref<Component> downTarget, clickTarget, dragTarget;
    std::vector<Ref<Component>> hovered;  // enter/exit handlers currently entered
    // Handlers on the hit object and up to its root, nearest first, for `chainHit` as the
    // scene was at `chainVersion`.
    std::vector<Handler> chain;
    GameObject* chainHit = nullptr;
    uint64_t chainVersion = UINT64_MAX;
  };
  std::map<int, Pointer> pointers_;
  bool clickedThisFrame_ = false;
  std::vector<int> present_;                // reused by Process
  std::vector<Component*> entered_;         // reused by SetHovered
  std::vector<Ref<Component>> keptHovers_;  // reused by SetHovered

  void Update(int id, Pointer& p, const PointerSample& s, const HitTest& hitTest,
              const PressListener& onPress);
  void SetHovered(int id, Pointer& p, GameObject* hit);
  static void FindChain(Pointer& p, GameObject* hit);
  // The nearest active handler from `hit` up to its root that takes `kind`; null when none.
  static Component* FindHandler(Pointer& p, GameObject* hit, PointerEventKind kind);
};

}  // namespace engine
