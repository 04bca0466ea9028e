/*
 * Shows a marker under the pointer for as long as it is pressed, and reloads the active scene on a
 * key. Start picks the visible style and finds the canvas rectangle that the following needs.
 */
#include "ingame/gimmicks/CreativeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

void CreativeManager::OnStart() {
  _rectTransform.Reset(_canvas ? _canvas->Owner().GetComponent<engine::UiRect>() : nullptr);
  const std::pair<engine::GameObject*, TouchUI> styles[] = {
      {_hand.Get(), TouchUI::Hand},
      {_greenPencil.Get(), TouchUI::GreenPencil},
      {_yellowPencil.Get(), TouchUI::YellowPencil}};
  // With None no style matches, so every marker is hidden.
  for (const auto& [marker, style] : styles)
    if (marker) marker->SetActive(style == _touchUI);
}

void CreativeManager::OnUpdate() {
  if (engine::UiRect* point = _touchPoint.Get()) {
    if (engine::Input::GetPointer(0)) {
      // Moved before it is shown, so it does not appear at its last place first.
      Follow();
      point->Owner().SetActive(true);
    } else if (engine::Input::GetPointerUp(0)) {
      point->Owner().SetActive(false);
    }
  }
  if (engine::Input::GetKeyDown(ReloadKey))
    engine::SceneManager::LoadAsync(engine::SceneManager::ActiveScene().Name());
}

void CreativeManager::Follow() {
  engine::UiRect* canvas = _rectTransform.Get();
  engine::UiRect* point = _touchPoint.Get();
  if (!canvas) return;
  const engine::Vec2 local = canvas->ScreenToLocal(engine::Input::PointerPosition());
  const engine::UiBox placed = point->PlaceIn(canvas->Box());
  // The gap between the pivot's present place and the pointer is added. With min (10, 20), size
  // (40, 40) and pivot (0.5, 0.5) the pivot is at (30, 40), so a pointer at (50, 45) shifts the
  // marker by (20, 5).
  point->anchoredPosition += local - (placed.min + placed.size * point->pivot);
}
