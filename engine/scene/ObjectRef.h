#pragma once
// A reference from a layout to one of its objects by path: the names from the layout's root
// down, joined by "/" ("Player/Character/hips"), each the first child of that name. Objects
// inside a prefab instance are reached the same way, through the instance's root. Resolved
// when the layout is instantiated (LayoutRefs).
#include <string>

namespace engine {

struct ObjectRef {
  std::string path;   // empty: no reference
  std::string where;  // the JSON path of the field that holds it, for log lines

  bool IsSet() const { return !path.empty(); }
};

}  // namespace engine
