#pragma once
// Makes a Layout from a JSON document and checks all of it once: types, ranges, units,
// component names and fields, prefab and material references, and object paths (as far as
// they lie inside the file). The first problem is recorded in the context and the answer is
// null; nothing is built from a layout with a problem.
#include <cstddef>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Layout.h"

namespace engine {

class ComponentRegistry;
class LayoutContext;
class LayoutFields;

class LayoutReader {
 public:
  static constexpr int MaxDepth = 24;               // nested object entries
  static constexpr size_t MaxObjects = 10000;       // entries at every depth together
  static constexpr size_t MaxComponents = 32;       // per entry
  static constexpr size_t MaxMeshVertices = 65536;  // per mesh collider
  static constexpr float MaxDistance = 100000;      // m, positions and offsets
  static constexpr float MaxSize = 10000;           // m, shapes and colliders

  // `defaultName` names the instance root when the document gives no "name".
  static std::shared_ptr<Layout> Read(const nlohmann::json& document,
                                      const std::string& defaultName, LayoutContext& context,
                                      const ComponentRegistry& registry);
};

}  // namespace engine
