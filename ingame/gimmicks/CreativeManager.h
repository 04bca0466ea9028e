#pragma once
// A recording aid: a marker (a hand, a green or a yellow pencil) that follows the pointer on an
// overlay canvas while the primary button is held, and R to load the scene again. The marker
// `_touchPoint` sits directly on the canvas; the three styles are objects, of which only the
// one `_touchUI` names is shown. Every reference may be missing; a missing one is skipped.
#include "engine/core/Object.h"
#include "foundation/SceneSingleton.h"

namespace engine {
class Canvas;
class UiRect;
}  // namespace engine

class CreativeManager : public SceneSingleton<CreativeManager> {
 public:
  enum class TouchUI { None = 0, Hand = 1, GreenPencil = 2, YellowPencil = 3 };
  static constexpr const char* ReloadKey = "R";

  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::GameObject> _hand, _greenPencil, _yellowPencil;
  TouchUI _touchUI = TouchUI::None;
  engine::Ref<engine::UiRect> _touchPoint;

  const char* TypeName() const override { return "CreativeManager"; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Puts the marker's pivot on the pointer.
  void Follow();
  engine::Ref<engine::UiRect> _rectTransform;  // the canvas's rectangle
};
