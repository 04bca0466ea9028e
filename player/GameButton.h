#pragma once
// An on-screen control's pointer events, each a list of listeners set where the scene is
// built (for example the player's QueueMouseDown and QueueMouseUp). The UI routes pointer
// down, up and enter on the control's object here; events left empty are skipped.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

class GameButton : public engine::CopyableComponent<GameButton, engine::Behaviour>,
                   public engine::PointerHandler {
 public:
  using Event = std::vector<std::function<void()>>;
  Event onPointerDown;
  Event onPointerUp;
  Event onPointerEnter;

  bool AcceptsPointer(engine::PointerEventKind kind) const override;
  void OnPointer(const engine::PointerEvent& event) override;
  const char* TypeName() const override { return "GameButton"; }

 private:
  static void Raise(const Event& event);
};
