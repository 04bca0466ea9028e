#pragma once
// Carries a component's references to objects of its own subtree (a slider's fill, a
// toggle's checkmark, a scroll view's content) through GameObject::Copy. The copy constructor
// records where the original's target sits below the original's object, as a path of sibling
// indices; when the copy wakes (its whole tree is in place by then) the reference is pointed
// at the object in the same place below the copy. A reference to anything outside the
// original's own subtree is left empty in the copy, so a copy never drives the original's
// objects. Copying a recorder gives an empty one: each copy records its own.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class UiCopiedRefs {
 public:
  UiCopiedRefs() = default;
  UiCopiedRefs(const UiCopiedRefs&) {}
  UiCopiedRefs& operator=(const UiCopiedRefs&) = delete;

  // `slot` (a member of the copy) will follow `original`'s target, a component of type T.
  template <class T>
  void Carry(const GameObject& originalOwner, const Ref<T>& original, Ref<T>& slot) {
    T* target = original.Get();
    if (!target) return;
    const GameObject& targetOwner = target->Owner();
    const std::vector<T*> same = targetOwner.template GetComponents<T>();
    int index = 0;
    while (index < static_cast<int>(same.size()) && same[index] != target) ++index;
    Record(originalOwner, targetOwner, [&slot, index](GameObject* found) {
      std::vector<T*> candidates;
      if (found) candidates = found->GetComponents<T>();
      slot.Reset(index < static_cast<int>(candidates.size()) ? candidates[index] : nullptr);
    });
  }
  // The same for a reference to an object.
  void Carry(const GameObject& originalOwner, const Ref<GameObject>& original,
             Ref<GameObject>& slot);

  // Points every carried reference into the tree below `owner` (the copy's object), once.
  void Resolve(GameObject& owner);

 private:
  struct Entry {
    std::vector<int> path;  // sibling indices from the owner down to the target
    std::function<void(GameObject*)> assign;
  };
  std::vector<Entry> entries_;

  void Record(const GameObject& originalOwner, const GameObject& target,
              std::function<void(GameObject*)> assign);
  static std::optional<std::vector<int>> PathBelow(const Transform& root, const Transform& target);
};

}  // namespace engine
