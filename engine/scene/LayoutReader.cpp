/*
 * Walks a layout's JSON tree recursively and fills a Layout, with one Reader method per kind of
 * nested object. Problems go to the shared context rather than into return values, and reading
 * often goes on with fallback values after one, so a result counts only once Read has checked the
 * context at the end. Object paths are checked last, against the finished tree, because a
 * reference may name an object that stands later in the document.
 */
#include "engine/scene/LayoutReader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutContext.h"
#include "engine/scene/LayoutFields.h"
#include "engine/scene/MaterialReader.h"

namespace engine {
namespace {

constexpr float MinSize = 0.001f;  // m

// Sides of the prism that stands in for a cylinder's collider.
constexpr int CylinderSides = 16;

// A cylinder standing along y as a closed prism: collides as triangles on static objects and
// as its (exact) convex hull on moving ones.
void CylinderMesh(float radius, float height, ColliderSettings& c) {
  c.shape = ShapeKind::Mesh;
  const float h = height / 2;
  for (int i = 0; i < CylinderSides; ++i) {
    const float a = 2 * Pi * i / CylinderSides;
    c.vertices.push_back({radius * std::cos(a), -h, radius * std::sin(a)});
    c.vertices.push_back({radius * std::cos(a), h, radius * std::sin(a)});
  }
  const uint32_t bottom = static_cast<uint32_t>(c.vertices.size());
  c.vertices.push_back({0, -h, 0});
  c.vertices.push_back({0, h, 0});
  for (uint32_t i = 0; i < CylinderSides; ++i) {
    // Wraps the last side back to the first corner pair: for i = 15, j is 0.
    const uint32_t j = (i + 1) % CylinderSides;
    const uint32_t b0 = 2 * i, t0 = 2 * i + 1, b1 = 2 * j, t1 = 2 * j + 1;
    // Four triangles per side: two for the wall and one slice of each cap around its centre.
    c.indices.insert(c.indices.end(), {b0, t0, t1, b0, t1, b1, bottom, b1, b0, bottom + 1, t0, t1});
  }
}

class Reader {
 public:
  explicit Reader(const ComponentRegistry& registry) : registry_(registry) {}

  // The objects listed under `key`, at `depth` (the layout's own are at 1).
  void Objects(LayoutFields& fields, const char* key, std::vector<LayoutObject>& out, int depth) {
    fields.Objects(key, LayoutReader::MaxObjects, [&](LayoutFields& entry) {
      // The reference to out.back() stays valid during the recursion, because nested entries grow
      // the object's own children and not this vector.
      out.emplace_back();
      Object(entry, out.back(), depth);
    });
  }

  // Fills one entry and, through Objects, everything below it. The shape is read before the
  // collider, which may borrow its kind and sizes.
  void Object(LayoutFields& f, LayoutObject& o, int depth) {
    // Checked before anything is read, so it also bounds the recursion: an entry at depth 24 is
    // accepted, one at 25 is not.
    if (depth > LayoutReader::MaxDepth) {
      f.Fail("", "nested deeper than " + std::to_string(LayoutReader::MaxDepth) + " objects");
      return;
    }
    // The limit in Objects covers a single list; this count runs across all lists and depths, so
    // many short lists cannot add up to more than 10000 entries.
    if (++count_ > LayoutReader::MaxObjects) {
      f.Fail("", "more than " + std::to_string(LayoutReader::MaxObjects) + " objects");
      return;
    }
    o.where = f.Where();
    if (f.Has("prefab")) {
      o.prefabPath = f.String("prefab");
      o.prefab = f.PrefabAt("prefab");
    }
    // Only an entry with a loaded prefab may go without a name. When a prefab is given but did not
    // load, the name is required as for a plain object.
    if (o.prefab || f.Require("name")) Name(f, o);
    if (f.Has("tag")) {
      // An absent tag stays unset, which differs from an empty one: that is an error.
      o.tag = f.String("tag");
      if (o.tag->empty()) f.Fail("tag", "empty");
    }
    o.active = f.Bool("active", true);
    // Position, rotation and scale are written only when given, so the object keeps its initial
    // state for those left out.
    if (f.Has("position")) o.position = f.Vector("position", Vec3(0), LayoutReader::MaxDistance);
    if (f.Has("rotation")) o.rotation = f.Vector("rotation", Vec3(0), 36000);
    if (f.Has("scale")) o.scale = f.Scale("scale", Vec3(1), 0.0001f, 10000);
    if (std::optional<LayoutFields> shape = f.Object("shape")) {
      o.look.emplace();
      o.look->shape = Shape(*shape);
      // Material and shadows are siblings of "shape" in the entry, hence read from f and not from
      // the shape's fields.
      o.look->material = MaterialReader::Surface(f, "material");
      o.look->castsShadows = f.Bool("shadows", true);
    } else {
      // Without a shape nothing would use these fields, so they fail with a message that says why.
      for (const char* key : {"material", "shadows"})
        if (f.Has(key)) f.Fail(key, "needs a shape to draw");
    }
    if (std::optional<LayoutFields> collider = f.Object("collider"))
      o.collider = Collider(*collider, o.look ? &o.look->shape : nullptr);
    if (std::optional<LayoutFields> body = f.Object("body")) o.body = Body(*body);
    if (std::optional<LayoutFields> camera = f.Object("camera")) o.camera = Camera(*camera);
    if (std::optional<LayoutFields> lens = f.Object("lens")) o.lens = Lens(*lens);
    if (std::optional<LayoutFields> light = f.Object("light")) o.light = Light(*light);
    Objects(f, "children", o.children, depth + 1);
    f.Objects("components", LayoutReader::MaxComponents,
              [&](LayoutFields& entry) { Component(entry, o); });
    f.RejectUnknown();
  }

  // The named flag records that the layout itself gave the name. MayExist relies on it to tell
  // such entries from prefab instances whose name is not known here.
  void Name(LayoutFields& f, LayoutObject& o) {
    if (!f.Has("name")) return;
    o.name = f.String("name");
    o.named = true;
    if (o.name.empty()) f.Fail("name", "empty");
    if (o.name.find('/') != std::string::npos)
      f.Fail("name", "\"" + o.name + "\" holds a / (object paths join names with it)");
  }

  ShapeDesc Shape(LayoutFields& f) {
    ShapeDesc s;
    f.Require("type");
    // The result is the index in this list, so its order must match the cases below. The fallback
    // 0 lets reading go on as a box after a missing type has been reported.
    const int type = f.Choice("type", {"box", "sphere", "capsule", "cylinder", "plane"}, 0);
    switch (type) {
      case 0:
        s = ShapeDesc::Box(f.Scale("size", Vec3(1), MinSize, LayoutReader::MaxSize));
        break;
      case 1:
        s = ShapeDesc::Sphere(Radius(f));
        break;
      case 2:
        s = ShapeDesc::Capsule(Radius(f), Height(f));
        break;
      case 3:
        s = ShapeDesc::Cylinder(Radius(f), Height(f));
        break;
      default:
        s = ShapeDesc::Plane(f.Float("width", 1, MinSize, LayoutReader::MaxSize),
                             f.Float("depth", 1, MinSize, LayoutReader::MaxSize));
    }
    f.RejectUnknown();
    return s;
  }
  float Radius(LayoutFields& f, float fallback = 0.5f) {
    return f.Float("radius", fallback, MinSize, LayoutReader::MaxSize);
  }
  float Height(LayoutFields& f, float fallback = 2) {
    return f.Float("height", fallback, MinSize, LayoutReader::MaxSize);
  }
  float FieldOfView(LayoutFields& f, float fallback) {
    return f.Float("fieldOfView", fallback, 1, 179);  // degrees
  }

  // A collider; without a "type" it takes the drawn shape's kind and sizes (a plane gets a
  // slab 0.1 m thick whose top is the plane, so fast bodies do not tunnel through it). Sizes
  // given with it replace the shape's.
  ColliderSettings Collider(LayoutFields& f, const ShapeDesc* drawn) {
    // In the order of the list given to Choice below, whose result is compared with these values;
    // -1 stands for no type given.
    enum Type { Box, Sphere, Capsule, Cylinder, MeshType };
    ColliderSettings c;
    int type = f.Choice("type", {"box", "sphere", "capsule", "cylinder", "mesh"}, -1);
    // With no drawn shape, the defaults of ShapeDesc serve as fallback sizes for a collider that
    // names its type.
    const ShapeDesc d = drawn ? *drawn : ShapeDesc{};
    // Must be worked out before type is replaced below, since a negative type is what shows that
    // the kind is taken from the shape.
    const bool slab = type < 0 && drawn && drawn->shape == Shape::Plane;
    if (type < 0 && !drawn) f.Fail("type", "missing (there is no shape to take it from)");
    if (type < 0) {
      // Boxes and planes both end up as Box.
      type = d.shape == Shape::Sphere     ? Sphere
             : d.shape == Shape::Capsule  ? Capsule
             : d.shape == Shape::Cylinder ? Cylinder
                                          : Box;
    }
    // A drawn plane of 10 by 5 gives 10 x 0.1 x 5 when the type is left out. With an explicit
    // "box" on a plane or a sphere the fallback is a unit cube, as the drawn sizes do not carry
    // over.
    const Vec3 size = d.shape == Shape::Box ? d.size
                      : slab                ? Vec3{d.size.x, 0.1f, d.size.z}
                                            : Vec3(1);
    switch (type) {
      case Box:
        c.shape = ShapeKind::Box;
        c.size = f.Scale("size", size, MinSize, LayoutReader::MaxSize);
        break;
      case Sphere:
        c.shape = ShapeKind::Sphere;
        c.radius = Radius(f, d.radius);
        break;
      case Capsule:
        c.shape = ShapeKind::Capsule;
        c.radius = Radius(f, d.radius);
        c.height = Height(f, d.height);
        // The index is the axis: 0 for x, 1 for y, 2 for z. Upright is the default.
        c.direction = f.Choice("direction", {"x", "y", "z"}, 1);
        break;
      case Cylinder: {
        const float radius = Radius(f, d.radius);
        CylinderMesh(radius, Height(f, d.height), c);
        break;
      }
      default:
        c.shape = ShapeKind::Mesh;
        Mesh(f, c);
    }
    // Half the slab's thickness down, so it spans y from -0.1 to 0. A "center" in the file
    // replaces this shift: with [0, 0, 0] the slab's top lies 0.05 above the plane.
    c.center = f.Vector("center", slab ? Vec3{0, -0.05f, 0} : Vec3(0), LayoutReader::MaxDistance);
    c.friction = f.Float("friction", 0.6f, 0, 10);
    c.bounciness = f.Float("bounciness", 0, 0, 1);
    c.isTrigger = f.Bool("trigger", false);
    f.RejectUnknown();
    return c;
  }

  // Reads both lists in full before checking them against each other, and copies the indices only
  // while they are valid.
  void Mesh(LayoutFields& f, ColliderSettings& c) {
    f.Require("vertices");
    f.Require("triangles");
    c.vertices = f.Vectors("vertices", LayoutReader::MaxSize, LayoutReader::MaxMeshVertices);
    // This range only knows the largest mesh allowed (indices to 65535); the loop below checks
    // against the vertices really given.
    const std::vector<int> indices =
        f.Ints("triangles", 0, static_cast<int>(LayoutReader::MaxMeshVertices) - 1,
               3 * LayoutReader::MaxMeshVertices);
    // After a failure the lists may not hold what the file says, so comparing them would mean
    // nothing.
    if (f.Failed()) return;
    // Zero is divisible by 3, so an empty list needs its own test. Seven indices fail, six make
    // two triangles.
    if (indices.empty() || indices.size() % 3 != 0) {
      f.Fail("triangles",
             "expected index triples, got " + std::to_string(indices.size()) + " indices");
      return;
    }
    for (int index : indices) {
      // With 8 vertices, 7 is the last valid index. The cast is sound because Ints was given 0 as
      // its minimum.
      if (static_cast<size_t>(index) >= c.vertices.size()) {
        f.Fail("triangles", "index " + std::to_string(index) + " is past the " +
                                std::to_string(c.vertices.size()) + " vertices");
        return;
      }
      c.indices.push_back(static_cast<uint32_t>(index));
    }
  }

  // Each field falls back to the value BodySettings starts with, so the defaults live in that type
  // and not here.
  BodySettings Body(LayoutFields& f) {
    BodySettings b;
    b.mass = f.Float("mass", b.mass, 0.001f, 1e6f);
    // Only true changes the kind; false leaves the default one.
    if (f.Bool("kinematic", false)) b.kind = BodyKind::Kinematic;
    b.useGravity = f.Bool("gravity", b.useGravity);
    b.drag = f.Float("drag", b.drag, 0, 1000);
    b.angularDrag = f.Float("angularDrag", b.angularDrag, 0, 1000);
    b.positionLocks = f.Axes("lockPosition");
    b.rotationLocks = f.Axes("lockRotation");
    b.maxAngularSpeed = f.Float("maxAngularSpeed", b.maxAngularSpeed, 0, 1000);
    b.canSleep = f.Bool("canSleep", b.canSleep);
    f.RejectUnknown();
    return b;
  }

  LayoutVirtualCamera Camera(LayoutFields& f) {
    LayoutVirtualCamera c;
    c.priority = f.Int("priority", c.priority, -1000000, 1000000);
    // Both targets are optional. Whether a given path leads anywhere is checked in Read, once all
    // objects are known.
    c.follow = f.Path("follow", false);
    c.lookAt = f.Path("lookAt", false);
    c.offset = f.Vector("offset", c.offset, LayoutReader::MaxDistance);
    c.damping = f.Float("damping", c.damping, 0, 60);
    c.fieldOfView = FieldOfView(f, c.fieldOfView);
    f.RejectUnknown();
    return c;
  }

  LayoutLens Lens(LayoutFields& f) {
    LayoutLens l;
    l.orthographic = f.Bool("orthographic", l.orthographic);
    l.fieldOfView = FieldOfView(f, l.fieldOfView);
    l.orthographicSize = f.Float("size", l.orthographicSize, 0.01f, LayoutReader::MaxSize);
    l.nearClip = f.Float("near", l.nearClip, 0.001f, LayoutReader::MaxDistance);
    l.farClip = f.Float("far", l.farClip, 0.002f, LayoutReader::MaxDistance);
    // The two ranges overlap, so each value can be valid alone while the pair is not: near 10 with
    // far 10 fails. The test also holds a given near against the default far.
    if (l.farClip <= l.nearClip) f.Fail("far", "must lie beyond near");
    l.blendSeconds = f.Float("blend", l.blendSeconds, 0, 60);
    f.RejectUnknown();
    return l;
  }

  LayoutLight Light(LayoutFields& f) {
    LayoutLight l;
    l.color = f.Colour("color", l.color);
    l.intensity = f.Float("intensity", l.intensity, 0, 100);
    l.shadows = f.Bool("shadows", l.shadows);
    f.RejectUnknown();
    return l;
  }

  // Leaves the component's own fields to the factory registered for its type, which reads them
  // from the same entry.
  void Component(LayoutFields& f, LayoutObject& o) {
    if (!f.Require("type")) return;
    const std::string type = f.String("type");
    if (f.Failed()) return;
    const ComponentFactory* factory = registry_.Find(type);
    if (!factory) {
      f.Fail("type", "unknown component \"" + type + "\"");
      return;
    }
    // An empty recipe without a reported problem still has to fail the layout, or the component
    // would go missing silently. When the factory did report one, its more precise message stands.
    ComponentRecipe recipe = (*factory)(f);
    if (!recipe && !f.Failed()) f.Fail("", "component \"" + type + "\" could not be made");
    f.RejectUnknown();
    o.components.push_back({type, std::move(recipe)});
  }

  size_t Count() const { return count_; }

 private:
  const ComponentRegistry& registry_;
  size_t count_ = 0;
};

// Whether an object path can name an object of the layout. Entries are matched by name; the
// rest of a path that enters a prefab instance, or that may start with an unnamed prefab's
// own root name, is left for instantiation to resolve.
bool MayExist(const std::vector<LayoutObject>& level, const std::string& path, size_t start = 0) {
  // Handles one path segment per call: for "Player/hips", start is 0 at the first level and 7
  // among Player's children.
  size_t end = path.find('/', start);
  const std::string name = path.substr(start, end == std::string::npos ? end : end - start);
  for (const LayoutObject& o : level) {
    // The first entry with the name decides, as in LayoutRefs::Follow; a later sibling of the same
    // name is not tried even if the rest of the path would fit it.
    if (!o.named || o.name != name) continue;
    if (end == std::string::npos || o.prefab) return true;
    return MayExist(o.children, path, end + 1);
  }
  // No given name matched, but an unnamed prefab's root might still bear this one.
  return std::any_of(level.begin(), level.end(),
                     [](const LayoutObject& o) { return o.prefab && !o.named; });
}

}  // namespace

std::shared_ptr<Layout> LayoutReader::Read(const nlohmann::json& document,
                                           const std::string& defaultName, LayoutContext& context,
                                           const ComponentRegistry& registry) {
  if (!document.is_object()) {
    context.Fail("", "expected an object with \"objects\"");
    return nullptr;
  }
  auto layout = std::make_shared<Layout>();
  LayoutFields top(document, "", context);
  layout->name = top.String("name", defaultName);
  if (layout->name.empty()) top.Fail("name", "empty");
  Reader reader(registry);
  top.Require("objects");
  reader.Objects(top, "objects", layout->objects, 1);
  top.RejectUnknown();
  for (const ObjectRef& ref : top.Paths()) {
    // After a failure the tree may be incomplete, and paths into its absent part would be blamed
    // wrongly.
    if (context.Failed()) break;
    if (!MayExist(layout->objects, ref.path))
      context.Fail(ref.where, "no object at \"" + ref.path + "\"");
  }
  // Counts the entries of the document; objects inside prefabs are not included.
  layout->objectCount = reader.Count();
  if (context.Failed()) return nullptr;
  return layout;
}

}  // namespace engine
