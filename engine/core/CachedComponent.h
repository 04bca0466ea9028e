#pragma once
// The first component of type T on an object (none being destroyed), looked up again only
// after the scene's structure changed (Runtime::StructureVersion): for a component that reads
// a sibling every frame without a type look-up each time. A copy starts empty and looks up
// for itself.
#include "engine/core/CachedComponents.h"

namespace engine {

template <class T>
class CachedComponent {
 public:
  // Null when `owner` has none.
  T* Get(const GameObject& owner) {
    const std::vector<T*>& all = all_.Get(owner);
    return all.empty() ? nullptr : all.front();
  }

 private:
  CachedComponents<T> all_;
};

}  // namespace engine
