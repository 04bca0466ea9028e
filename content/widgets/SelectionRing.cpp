/*
 * Builds one persistent canvas with a circle outline on it and, in each late update, fits that
 * outline around the control the UI system reports as selected. Ensure creates and wires the
 * objects; OnLateUpdate decides visibility first and touches position and size only while the ring
 * shows.
 */
#include "content/widgets/SelectionRing.h"

#include <algorithm>

#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace widgets {

SelectionRing* SelectionRing::Ensure() {
  if (instance_) return instance_.Get();
  engine::GameObject* root = engine::GameObject::Create("SelectionRing");
  root->AddComponent<engine::Canvas>()->sortOrder = CanvasOrder;
  root->AddComponent<engine::UiRect>();
  auto* ring = root->AddComponent<SelectionRing>();
  engine::UiRect* rect = Rect(&root->GetTransform(), "Ring", {0, 0}, {0, 0});
  rect->anchorMin = rect->anchorMax = {0, 0};
  engine::UiImage* image = Image(rect, Orange, engine::ImageShape::Circle);
  image->acceptsPointer = false;
  // Only the child is switched off, so the root carrying this behaviour stays active.
  rect->Owner().SetActive(false);
  ring->ring_ = rect;
  ring->image_ = image;
  engine::SceneManager::KeepAcrossLoads(root);
  instance_ = ring;
  return ring;
}

bool SelectionRing::Shown() const {
  return ring_ && ring_->Owner().ActiveSelf();
}

void SelectionRing::OnLateUpdate() {
  const auto* ui = engine::Runtime::Get().GetSystem<engine::UiSystem>();
  const engine::UiSelectable* selected = ui ? ui->Selected() : nullptr;
  const engine::UiRect* target =
      selected ? selected->Owner().GetComponent<engine::UiRect>() : nullptr;
  const engine::UiRect* own = OwnerTransform().Owner().GetComponent<engine::UiRect>();
  // The root's own rect tells which layout is current: a target with another LayoutFrame has a
  // stale box.
  const bool show = target && selected->IsInteractable() && selected->Owner().ActiveInHierarchy() &&
                    own && target->LayoutFrame() == own->LayoutFrame();
  ring_->Owner().SetActive(show);
  if (!show) return;
  engine::Vec2 corners[4];
  target->ScreenCorners(corners);
  engine::Vec2 low = corners[0], high = corners[0];
  for (const engine::Vec2& c : corners) {
    low = glm::min(low, c);
    high = glm::max(high, c);
  }
  // Canvas units are pixels here (no scaler); the margins follow the screen's height.
  const float scale = std::max(ui->ScreenSize().y, 1.f) / 1920.f;
  const float margin = Margin * scale;
  ring_->anchoredPosition = (low + high) * 0.5f;
  ring_->SetSize(high - low + engine::Vec2(2 * margin));
  image_->outlineWidth = Thickness * scale;
}

}  // namespace widgets
