#pragma once
// Pointer events as callbacks, for scripts that react to a UI object without deriving from
// PointerHandler (a button's bounce on enter and press). Listening to Drag kinds makes the
// object take drags, so leave those alone on objects inside a scroll view.
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class PointerListener : public CopyableComponent<PointerListener>, public PointerHandler {
 public:
  PointerListener() = default;
  // A copy starts without callbacks: they are code that captured the original's objects.
  PointerListener(const PointerListener& other) : CopyableComponent(other), PointerHandler(other) {}
  using Callback = std::function<void(const PointerEvent&)>;
  // Returns an id for Unlisten.
  int Listen(PointerEventKind kind, Callback callback);
  void Unlisten(int id);

  bool AcceptsPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& event) override;
  const char* TypeName() const override { return "PointerListener"; }

 private:
  struct Entry {
    PointerEventKind kind;
    Callback callback;
  };
  std::map<int, Entry> entries_;
  int nextId_ = 1;
};

}  // namespace engine
