#pragma once
// Object references of one layout instance, resolved while it is built: each path is followed
// from the instance's root through children by name (the first of each name, in sibling
// order). A reference that does not resolve records a problem; the instance is then not
// built (LayoutBuilder).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace engine {

class LayoutRefs {
 public:
  explicit LayoutRefs(GameObject& root) : root_(&root) {}

  // The object at the path, or null: with a problem when the reference is set, without one
  // when it is not (an optional field left out).
  GameObject* Find(const ObjectRef& ref);
  // Component T on the object at the path; a problem when either is missing.
  template <class T>
  T* Get(const ObjectRef& ref, const char* typeName) {
    GameObject* object = Find(ref);
    if (!object) return nullptr;
    T* found = object->GetComponent<T>();
    if (!found) Fail(ref.where, "\"" + ref.path + "\" has no " + typeName);
    return found;
  }

  void Fail(const std::string& where, const std::string& message);
  bool Failed() const { return !problem_.empty(); }
  const std::string& Problem() const { return problem_; }

  // The object at `path` below `root`, or null.
  static GameObject* Follow(GameObject& root, const std::string& path);

 private:
  GameObject* root_;
  std::string problem_;
};

}  // namespace engine
