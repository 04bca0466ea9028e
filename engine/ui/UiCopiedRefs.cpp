/*
 * Records each reference as a path of sibling indices plus an assignment, then replays both on the
 * copy's tree.
 */
#include "engine/ui/UiCopiedRefs.h"

#include <algorithm>

namespace engine {

void UiCopiedRefs::Carry(const GameObject& originalOwner, const Ref<GameObject>& original,
                         Ref<GameObject>& slot) {
  if (const GameObject* target = original.Get())
    Record(originalOwner, *target, [&slot](GameObject* found) { slot.Reset(found); });
}

void UiCopiedRefs::Record(const GameObject& originalOwner, const GameObject& target,
                          std::function<void(GameObject*)> assign) {
  if (auto path = PathBelow(originalOwner.GetTransform(), target.GetTransform()))
    entries_.push_back({std::move(*path), std::move(assign)});
}

std::optional<std::vector<int>> UiCopiedRefs::PathBelow(const Transform& root,
                                                        const Transform& target) {
  std::vector<int> path;
  // Indices are gathered from the target upward, then reversed: the third child of the first child
  // gives {0, 2}. The root itself gives an empty path, not nullopt.
  for (const Transform* t = &target; t; t = t->Parent()) {
    if (t == &root) {
      std::reverse(path.begin(), path.end());
      return path;
    }
    path.push_back(t->SiblingIndex());
  }
  return std::nullopt;
}

void UiCopiedRefs::Resolve(GameObject& owner) {
  for (Entry& e : entries_) {
    Transform* t = &owner.GetTransform();
    // A path that no longer fits the copy's tree ends in null, which empties the reference.
    for (int index : e.path) t = t && index < t->ChildCount() ? t->Child(index) : nullptr;
    e.assign(t ? &t->Owner() : nullptr);
  }
  entries_.clear();
}

}  // namespace engine
