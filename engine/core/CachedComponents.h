#pragma once
// Every component of type T on an object (in component order; none being destroyed), looked
// up again only after the scene's structure changed (Runtime::StructureVersion): for a
// component that calls its siblings of a kind every frame. T may be an interface a component
// implements. A copy starts empty and looks up for itself.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

template <class T>
class CachedComponents {
 public:
  CachedComponents() = default;
  CachedComponents(const CachedComponents&) {}
  CachedComponents& operator=(const CachedComponents&) {
    version_ = UINT64_MAX;
    return *this;
  }

  // Valid until the next call; the pointers until the end of the frame.
  const std::vector<T*>& Get(const GameObject& owner) {
    const uint64_t version = Runtime::Get().StructureVersion();
    if (version != version_) {
      found_ = owner.GetComponents<T>();
      version_ = version;
    }
    return found_;
  }

 private:
  uint64_t version_ = UINT64_MAX;
  std::vector<T*> found_;
};

}  // namespace engine
