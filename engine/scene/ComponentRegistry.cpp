/*
 * Maps component names to the factories that read their layout entries; Register fills the map and
 * Find looks it up.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cassert>

namespace engine {

ComponentRegistry& ComponentRegistry::Default() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Register(const std::string& name, ComponentFactory factory) {
  assert(!name.empty() && factory && "a component needs a name and a factory");
  factories_[name] = std::move(factory);
}

const ComponentFactory* ComponentRegistry::Find(const std::string& name) const {
  auto it = factories_.find(name);
  // Points into the map: adding other names leaves it valid, while registering the same name again
  // replaces the factory behind it.
  return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  // The map is ordered, so the names come out sorted.
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

}  // namespace engine
