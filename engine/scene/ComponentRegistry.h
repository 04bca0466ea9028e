#pragma once
// Components that layouts create by name. Game code registers a factory per component name;
// when a layout is read, the factory reads the entry's fields (LayoutFields: typed, checked,
// unknown fields refused) and answers a recipe; when the layout is instantiated, the recipe
// adds the component to its object and resolves its object references (LayoutRefs). New
// components plug in here without the layout reader knowing them.
//
//   registry.Register("Rotater", [](LayoutFields& fields) -> ComponentRecipe {
//     const float speed = fields.Float("speed", 0, -3600, 3600);  // degrees per second
//     return [speed](GameObject& owner, LayoutRefs&) { owner.AddComponent<Rotater>()->speed =
//     speed; };
//   });
//
// Recipes run while the new tree is still inactive: components wake when the whole tree is
// built, with every field and reference in place.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class LayoutFields;
class LayoutRefs;

using ComponentRecipe = std::function<void(GameObject& owner, LayoutRefs& refs)>;
// Answers the recipe, or an empty one after recording a problem in `fields`.
using ComponentFactory = std::function<ComponentRecipe(LayoutFields& fields)>;

class ComponentRegistry {
 public:
  // The registry the game's layout loaders use.
  static ComponentRegistry& Default();

  // A later registration of a name replaces the earlier one.
  void Register(const std::string& name, ComponentFactory factory);
  // Null when no component has that name.
  const ComponentFactory* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, ComponentFactory> factories_;
};

}  // namespace engine
