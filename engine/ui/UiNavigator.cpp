/*
 * Moves one selection between interactable controls by comparing the centres of their rectangles
 * in screen space. Move gathers the controls placed in the given frame, narrows them by scope_,
 * and then either picks a starting control, lets the current one use the move, or passes the rest
 * to FindInDirection. Changes of selection go through Select, which tells the old control before
 * the new one.
 */
#include "engine/ui/UiNavigator.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

bool ScreenCenter(const UiSelectable* s, Vec2* out) {
  const UiRect* r = s->Owner().GetComponent<UiRect>();
  if (!r) return false;
  *out = r->ToScreen().Apply(r->Box().Center());
  return true;
}

Vec2 DirectionVector(NavDirection d) {
  switch (d) {
    case NavDirection::Left:
      return {-1, 0};
    case NavDirection::Right:
      return {1, 0};
    case NavDirection::Up:
      return {0, 1};
    case NavDirection::Down:
      return {0, -1};
  }
  return {0, 0};
}

std::vector<UiSelectable*> OnScreen(uint64_t frame) {
  std::vector<UiSelectable*> out;
  for (UiSelectable* s : UiSelectable::Enabled()) {
    const UiRect* r = s->Owner().GetComponent<UiRect>();
    if (r && r->LayoutFrame() == frame && s->IsInteractable()) out.push_back(s);
  }
  return out;
}

}  // namespace

void UiNavigator::Select(UiSelectable* s) {
  if (UiSelectable* old = selected_.Get(); old && old != s) old->SetSelected(false);
  selected_.Reset(s);
  if (s) s->SetSelected(true);
}

UiSelectable* UiNavigator::FindInDirection(Vec2 from, NavDirection direction,
                                           const std::vector<UiSelectable*>& candidates) {
  const Vec2 dir = DirectionVector(direction);
  UiSelectable* best = nullptr;
  float bestScore = 0;
  for (UiSelectable* c : candidates) {
    Vec2 center;
    if (!ScreenCenter(c, &center)) continue;
    const Vec2 v = center - from;
    const float along = glm::dot(v, dir);
    // Passing this test also keeps lengthSq above zero for the division below.
    if (along <= 0.5f) continue;  // behind, beside, or the same place
    // Straight ahead and near scores high; off to the side costs more than distance ahead.
    const float lengthSq = glm::dot(v, v);
    // This is the cosine of the angle off the direction divided by the distance. Moving right, an
    // offset of (100, 0) scores 0.01, while (100, 100) and (200, 0) both score 0.005. On a tie the
    // earlier candidate stays.
    const float score = along / lengthSq;
    if (score > bestScore) {
      bestScore = score;
      best = c;
    }
  }
  return best;
}

void UiNavigator::Move(NavDirection direction, uint64_t frame) {
  UiSelectable* current = selected_.Get();
  std::vector<UiSelectable*> candidates = OnScreen(frame);
  if (scope_) std::erase_if(candidates, [this](UiSelectable* c) { return !scope_(*c); });
  Vec2 from;
  if (!current || !current->IsInteractable() || !ScreenCenter(current, &from)) {
    UiSelectable* first = nullptr;
    Vec2 firstCenter{0};
    for (UiSelectable* c : candidates) {
      Vec2 center;
      if (!ScreenCenter(c, &center)) continue;
      // Centres within half a pixel in height count as one row, where the leftmost wins: (100,
      // 499.8) replaces (300, 500).
      if (!first || center.y > firstCenter.y + 0.5f ||
          (std::abs(center.y - firstCenter.y) <= 0.5f && center.x < firstCenter.x)) {
        first = c;
        firstCenter = center;
      }
    }
    // With no candidates, first is null and this clears the selection.
    Select(first);
    return;
  }
  if (current->Move(direction)) return;
  std::vector<UiSelectable*> others;
  for (UiSelectable* c : candidates)
    if (c != current) others.push_back(c);
  if (UiSelectable* next = FindInDirection(from, direction, others)) Select(next);
}

void UiNavigator::Submit() {
  if (UiSelectable* s = selected_.Get(); s && s->IsInteractable())
    Runtime::Guarded("a submit handler", [s] { s->Submit(); });
}

}  // namespace engine
