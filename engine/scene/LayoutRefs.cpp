/*
 * Resolves slash-joined names against live objects, one level of children per name, and keeps the
 * first failure for whoever builds the instance to read.
 */
#include "engine/scene/LayoutRefs.h"

namespace engine {

GameObject* LayoutRefs::Follow(GameObject& root, const std::string& path) {
  GameObject* at = &root;
  size_t start = 0;
  // For "A/B" start goes 0, 2, 4 and the loop ends past the size of 3. The <= gives an empty last
  // name its turn, so "A/" looks for a nameless child of A.
  while (at && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(start, end - start);
    GameObject* next = nullptr;
    for (Transform* child : at->GetTransform().Children()) {
      // An object about to be destroyed is passed over, so a later sibling of the same name can
      // match.
      if (child->Owner().Name() == name && !child->Owner().IsDestroyRequested()) {
        next = &child->Owner();
        break;
      }
    }
    at = next;
    start = end + 1;
  }
  return at;
}

GameObject* LayoutRefs::Find(const ObjectRef& ref) {
  if (!ref.IsSet()) return nullptr;
  GameObject* found = Follow(*root_, ref.path);
  if (!found) Fail(ref.where, "no object at \"" + ref.path + "\"");
  return found;
}

void LayoutRefs::Fail(const std::string& where, const std::string& message) {
  // Later problems are dropped, as they may only follow from the first.
  if (problem_.empty()) problem_ = where + ": " + message;
}

}  // namespace engine
