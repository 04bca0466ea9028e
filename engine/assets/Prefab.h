#pragma once
// A template of an object tree, registered by path: a recipe that builds the tree in the
// running scene and returns its root. Recipes live in content/ and know the scene types; this
// header only forward-declares them.
#include <cassert>
#include <functional>

#include "engine/assets/Asset.h"

namespace engine {

class GameObject;
class Transform;

class Prefab : public Asset {
 public:
  // Builds the tree under `parent` (null: at the scene's top level) and returns its root.
  using Recipe = std::function<GameObject*(Transform* parent)>;

  explicit Prefab(Recipe recipe) : recipe_(std::move(recipe)) {
    assert(recipe_ && "a prefab needs a recipe");
  }
  GameObject* Instantiate(Transform* parent = nullptr) const { return recipe_(parent); }

 private:
  Recipe recipe_;
};

}  // namespace engine
