/*
 * Turns the entries of a layout into live objects in two passes over one inactive tree. The
 * Builder walks the entries depth first, creates an object or instantiates a prefab for each, adds
 * the engine parts and notes the pair of entry and object in a shared list. Connect then walks
 * that list to set camera targets and run component recipes, which may refer to objects built
 * later than their own. A problem in either pass ends the work, and Instantiate then destroys the
 * root instead of activating it. The list holds plain pointers into the layout, so the layout must
 * stay unchanged until the call returns.
 */
#include "engine/scene/LayoutBuilder.h"

#include <utility>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Layout.h"
#include "engine/scene/LayoutRefs.h"

namespace engine {
namespace {

using Built = std::vector<std::pair<const LayoutObject*, GameObject*>>;

void AddBody(GameObject& o, const BodySettings& b) {
  auto* body = o.AddComponent<Rigidbody>();
  body->SetMass(b.mass);
  // A kind other than Kinematic becomes a non-kinematic body here.
  body->SetKinematic(b.kind == BodyKind::Kinematic);
  body->SetUseGravity(b.useGravity);
  body->SetDrag(b.drag);
  body->SetAngularDrag(b.angularDrag);
  body->SetPositionLocks(b.positionLocks);
  body->SetRotationLocks(b.rotationLocks);
  body->SetMaxAngularSpeed(b.maxAngularSpeed);
  body->SetCanSleep(b.canSleep);
}

// Each case sizes its own collider type and leaves it in the base pointer, so the settings common
// to all shapes are applied once after the switch. The pointer is dereferenced there, so a new
// ShapeKind needs a case of its own.
void AddCollider(GameObject& o, const ColliderSettings& c) {
  Collider* collider = nullptr;
  switch (c.shape) {
    case ShapeKind::Box: {
      auto* box = o.AddComponent<BoxCollider>();
      box->SetSize(c.size);
      collider = box;
      break;
    }
    case ShapeKind::Sphere: {
      auto* sphere = o.AddComponent<SphereCollider>();
      sphere->SetRadius(c.radius);
      collider = sphere;
      break;
    }
    case ShapeKind::Capsule: {
      auto* capsule = o.AddComponent<CapsuleCollider>();
      capsule->SetShape(c.radius, c.height, c.direction);
      collider = capsule;
      break;
    }
    case ShapeKind::Mesh: {
      auto* mesh = o.AddComponent<MeshCollider>();
      mesh->SetMesh(c.vertices, c.indices);
      collider = mesh;
      break;
    }
  }
  collider->SetCenter(c.center);
  collider->SetTrigger(c.isTrigger);
  collider->SetMaterial(c.friction, c.bounciness);
}

// Both the field of view and the orthographic size are set whatever the projection, so the unused
// one still holds the layout's value if the projection changes later.
void AddLens(GameObject& o, const LayoutLens& l) {
  auto* camera = o.AddComponent<Camera>();
  camera->SetProjection(l.orthographic ? Projection::Orthographic : Projection::Perspective);
  camera->SetFieldOfView(l.fieldOfView);
  camera->SetOrthographicSize(l.orthographicSize);
  camera->SetClipPlanes(l.nearClip, l.farClip);
  o.AddComponent<CameraBrain>()->SetBlendSeconds(l.blendSeconds);
}

// The first pass. On failure it leaves the objects made so far in place; they hang under the
// caller's root and go when that is destroyed.
class Builder {
 public:
  explicit Builder(Built& built) : built_(built) {}

  // False with a problem when a prefab built nothing.
  bool Objects(const std::vector<LayoutObject>& entries, Transform& parent) {
    for (const LayoutObject& entry : entries)
      if (!Object(entry, parent)) return false;
    return true;
  }

  const std::string& Problem() const { return problem_; }

 private:
  bool Object(const LayoutObject& e, Transform& parent) {
    GameObject* o = nullptr;
    // From here on a prefab's root is treated like a plain object: it gets the same overrides,
    // parts and children.
    if (e.prefab) {
      o = e.prefab->Instantiate(&parent);
      if (!o) {
        problem_ = e.where + ".prefab: \"" + e.prefabPath + "\" built nothing";
        return false;
      }
      if (e.named) o->SetName(e.name);
    } else {
      o = GameObject::Create(e.name, &parent);
    }
    // Absent optional fields are skipped rather than set to a default, because a default would
    // overwrite what a prefab brought along.
    if (e.tag) o->SetTag(*e.tag);
    Transform& t = o->GetTransform();
    if (e.position) t.SetLocalPosition(*e.position);
    if (e.rotation) t.SetLocalEulerAngles(*e.rotation);
    if (e.scale) t.SetLocalScale(*e.scale);
    if (!e.active) o->SetActive(false);
    if (e.body) AddBody(*o, *e.body);
    if (e.collider) AddCollider(*o, *e.collider);
    if (e.look) {
      auto* renderer = o->AddComponent<MeshRenderer>(e.look->shape);
      renderer->SetMaterial(e.look->material);
      renderer->SetCastsShadows(e.look->castsShadows);
    }
    // The follow and look-at targets wait for Connect, since they may name an object further down
    // the layout that does not exist yet.
    if (e.camera) {
      auto* camera = o->AddComponent<VirtualCamera>();
      camera->SetPriority(e.camera->priority);
      camera->SetFollowOffset(e.camera->offset);
      camera->SetFollowDamping(e.camera->damping);
      camera->SetFieldOfView(e.camera->fieldOfView);
    }
    if (e.lens) AddLens(*o, *e.lens);
    if (e.light) {
      auto* light = o->AddComponent<DirectionalLight>();
      light->SetColor(e.light->color);
      light->SetIntensity(e.light->intensity);
      light->SetShadows(e.light->shadows);
    }
    // Noted before the children, so the list runs parent first: an entry A with child B, followed
    // by C, gives A, B, C. Connect runs the recipes in that same order.
    built_.emplace_back(&e, o);
    return Objects(e.children, t);
  }

  Built& built_;
  std::string problem_;
};

// Camera targets, then components in the order they are written.
void Connect(const Built& built, LayoutRefs& refs) {
  for (const auto& [entry, object] : built) {
    if (!entry->camera) continue;
    auto* camera = object->GetComponent<VirtualCamera>();
    if (GameObject* follow = refs.Find(entry->camera->follow))
      camera->SetFollow(&follow->GetTransform());
    if (GameObject* lookAt = refs.Find(entry->camera->lookAt))
      camera->SetLookAt(&lookAt->GetTransform());
  }
  // A second loop, so that the camera targets are set before the first recipe runs.
  for (const auto& [entry, object] : built) {
    for (const LayoutComponent& component : entry->components) {
      // Asked before each recipe, so a failure noted by the camera loop or by an earlier recipe
      // keeps the remaining ones from running.
      if (refs.Failed()) return;
      component.recipe(*object, refs);
    }
  }
}

}  // namespace

GameObject* LayoutBuilder::Instantiate(const Layout& layout, Transform* parent,
                                       const std::string& source) {
  GameObject* root = GameObject::Create(layout.name, parent);
  root->SetActive(false);
  Built built;
  Builder builder(built);
  LayoutRefs refs(*root);
  std::string problem;
  if (builder.Objects(layout.objects, root->GetTransform())) {
    Connect(built, refs);
    problem = refs.Problem();
  } else {
    problem = builder.Problem();
  }
  // An empty problem is the only sign of success, whichever pass it came from.
  if (!problem.empty()) {
    Log::Error(source + " is not built: " + problem);
    GameObject::Destroy(root);
    return nullptr;
  }
  root->SetActive(true);
  return root;
}

}  // namespace engine
