#pragma once
// The first component of type T on an object, looked up again only after the scene's
// structure changed (Runtime::StructureVersion): for a component that reads a sibling every
// frame without a type look-up each time. A copy starts empty and looks up for itself.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

template <class T>
class CachedComponent {
 public:
  CachedComponent() = default;
  CachedComponent(const CachedComponent&) {}
  CachedComponent& operator=(const CachedComponent&) {
    version_ = UINT64_MAX;
    return *this;
  }

  // Null when `owner` has none.
  T* Get(const GameObject& owner) {
    const uint64_t version = Runtime::Get().StructureVersion();
    if (version != version_) {
      found_ = owner.GetComponent<T>();
      version_ = version;
    }
    return found_;
  }

 private:
  uint64_t version_ = UINT64_MAX;
  T* found_ = nullptr;
};

}  // namespace engine
