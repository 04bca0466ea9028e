#pragma once
// Builds a checked Layout into the running scene. The tree is made while its root is
// inactive, so no component wakes before every object, field and reference is in place; then
// the root is activated. Object references (camera targets, component fields) are resolved
// against the new instance. When one does not resolve, or a prefab builds nothing, the
// half-built tree is destroyed, one line naming the layout and the field is logged, and the
// answer is null.
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;
struct Layout;

class LayoutBuilder {
 public:
  // Builds under `parent` (null: at the scene's top level); `source` names the layout in log
  // lines.
  static GameObject* Instantiate(const Layout& layout, Transform* parent,
                                 const std::string& source);
};

}  // namespace engine
