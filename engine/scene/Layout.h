#pragma once
// A layout read from data and checked: a tree of objects to build, each with its placement
// and the parts the engine provides (a drawn shape, a collider, a body, a virtual camera, the
// lens, the sun), an optional prefab to instantiate in its place, and components created by
// name. LayoutReader makes it from JSON; LayoutBuilder builds it into the scene. The format
// is written down in assets/Stage/README.md.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Material.h"
#include "engine/render/Shape.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"

namespace engine {

class Prefab;

struct LayoutLook {
  ShapeDesc shape;
  Material material;
  bool castsShadows = true;
};

struct LayoutVirtualCamera {
  int priority = 0;
  ObjectRef follow;
  ObjectRef lookAt;
  Vec3 offset{0, 2, -6};   // m, world axes, from the follow target
  float damping = 0.25f;   // s
  float fieldOfView = 60;  // degrees, vertical
};

struct LayoutLens {
  bool orthographic = false;
  float fieldOfView = 60;                // degrees, vertical
  float orthographicSize = 5;            // m, half the view height
  float nearClip = 0.3f, farClip = 500;  // m
  float blendSeconds = 1;                // the CameraBrain's blend between shots
};

struct LayoutLight {
  Color color{1, 1, 1, 1};  // tints the sky look's sun
  float intensity = 1;
  bool shadows = true;
};

struct LayoutComponent {
  std::string type;
  ComponentRecipe recipe;
};

struct LayoutObject {
  std::string name;
  bool named = false;              // a prefab entry keeps the prefab's own name unless it gives one
  std::optional<std::string> tag;  // absent: "Untagged", or a prefab's own
  bool active = true;
  std::optional<Vec3> position;  // m, local; absent keeps the prefab's own (0 for others)
  std::optional<Vec3> rotation;  // degrees, local Euler angles (z, then x, then y)
  std::optional<Vec3> scale;
  std::optional<LayoutLook> look;
  std::optional<ColliderSettings> collider;
  std::optional<BodySettings> body;
  std::optional<LayoutVirtualCamera> camera;
  std::optional<LayoutLens> lens;
  std::optional<LayoutLight> light;
  std::shared_ptr<Prefab> prefab;
  std::string prefabPath;
  std::vector<LayoutObject> children;
  std::vector<LayoutComponent> components;
  std::string where;  // JSON path of the entry, for log lines
};

struct Layout {
  std::string name;  // the instance root's name
  std::vector<LayoutObject> objects;
  size_t objectCount = 0;  // every entry, at every depth
};

}  // namespace engine
