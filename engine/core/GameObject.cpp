/*
 * Builds, copies, finds and rewires objects in the scene tree. Create hands the object to the
 * Runtime, links its transform under the parent or the scene's roots and then adds it as the first
 * component; Copy builds on Create and calls itself for the children. Changes of activity or
 * parent end in RefreshLiveTree, where every component works out its state anew. Structural
 * changes also call BumpStructure, so that lists cached by structure version are looked up again.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Runtime& rt = Runtime::Get();
  Scene* scene = parent ? parent->Owner().scene_ : &rt.ActiveScene();
  GameObject* object =
      rt.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
  auto transform = std::make_unique<Transform>();
  // The transform must be known and linked before it is added as a component: adding refreshes its
  // live state, which walks up from transform_ through the parents.
  object->transform_ = transform.get();
  transform->parent_ = parent;
  object->Attach();
  object->AddComponentOwned(std::move(transform));
  return object;
}

GameObject* GameObject::Copy(const GameObject& original, Transform* parent) {
  GameObject* copy = Create(original.name_, parent);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  const Transform& from = *original.transform_;
  if (parent) {
    copy->transform_->SetPosition(from.Position());
    copy->transform_->SetRotation(from.Rotation());
  } else {
    // A root has no parent, so its local placement is its world placement.
    copy->transform_->SetLocalPosition(from.Position());
    copy->transform_->SetLocalRotation(from.Rotation());
  }
  copy->transform_->SetLocalScale(from.LocalScale());
  // Components are copied while the copy is inactive, so that they wake with every sibling
  // in place, as they would in a freshly built tree.
  copy->activeSelf_ = false;
  for (auto& c : original.components_) {
    // Create has already given the copy a transform of its own.
    if (c.get() == original.transform_ || c->IsDestroyRequested()) continue;
    std::unique_ptr<Component> clone = c->Clone();
    if (!clone) {
      Log::Warning(std::string("copy of '") + original.name_ + "' leaves out a " + c->TypeName() +
                   ", which cannot be copied");
      continue;
    }
    // Marks the clone as never woken, so that the SetActive at the end runs its OnWake and
    // OnEnable.
    clone->woken_ = false;
    clone->live_ = false;
    copy->AddComponentOwned(std::move(clone));
  }
  for (Transform* child : from.Children()) {
    GameObject* childCopy = Copy(child->Owner(), copy->transform_);
    // The recursive call placed the child by world position; the local values restore its place
    // relative to the copied parent.
    childCopy->transform_->SetLocalPosition(child->LocalPosition());
    childCopy->transform_->SetLocalRotation(child->LocalRotation());
  }
  // Wakes the whole copied tree at once, as the children stayed dormant under their inactive
  // parent. A copy of an inactive original stays inactive.
  copy->SetActive(original.activeSelf_);
  return copy;
}

void GameObject::Destroy(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    Runtime::Get().RequestDestroy(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Warning("a Transform cannot be destroyed on its own; destroy its object");
      return;
    }
    Runtime::Get().RequestDestroy(c);
  }
}

GameObject* GameObject::FindByName(const std::string& name) {
  for (GameObject* o : Runtime::Get().Objects())
    if (!o->IsDestroyRequested() && o->name_ == name && o->ActiveInHierarchy()) return o;
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* o : Runtime::Get().Objects())
    if (!o->IsDestroyRequested() && o->tag_ == tag && o->ActiveInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindAllWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* o : Runtime::Get().Objects())
    if (!o->IsDestroyRequested() && o->tag_ == tag && o->ActiveInHierarchy()) out.push_back(o);
  return out;
}

bool GameObject::ActiveInHierarchy() const {
  // One inactive ancestor is enough to make the object inactive, whatever its own switch says.
  for (const Transform* t = transform_; t; t = t->Parent())
    if (!t->Owner().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Runtime::Get().BumpStructure();
  RefreshLiveTree();
}

void GameObject::RefreshLiveTree() {
  // Index loop: a wake or enable handler may add components.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
  for (size_t i = 0; i < transform_->children_.size(); ++i)
    transform_->children_[i]->Owner().RefreshLiveTree();
}

void GameObject::OnHierarchyChanged() {
  // A new root keeps the scene it was in; a child takes its parent's.
  Scene* scene = transform_->parent_ ? transform_->parent_->Owner().scene_ : scene_;
  std::vector<Transform*> stack{transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    // The whole subtree changes scene before any handler runs, so handlers see the new scene
    // throughout.
    t->Owner().scene_ = scene;
    for (Transform* c : t->children_) stack.push_back(c);
  }
  RefreshLiveTree();
}

void GameObject::AddComponentOwned(std::unique_ptr<Component> component) {
  assert(!component->owner_ && "a component belongs to one object");
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  Runtime::Get().BumpStructure();
  // Registered before the refresh, which may already run its handlers and queue it for OnStart.
  if (auto* b = dynamic_cast<Behaviour*>(raw)) Runtime::Get().RegisterBehaviour(b);
  raw->RefreshLive();
}

std::vector<Transform*>& GameObject::SceneRoots() const {
  return scene_->roots_;
}

void GameObject::Detach() {
  Runtime::Get().BumpStructure();
  // Chooses the list by the current parent_, so this must run before parent_ is changed, and
  // Attach after it.
  auto& list = transform_->parent_ ? transform_->parent_->children_ : SceneRoots();
  list.erase(std::remove(list.begin(), list.end(), transform_), list.end());
}

void GameObject::Attach() {
  Runtime::Get().BumpStructure();
  if (transform_->parent_) {
    scene_ = transform_->parent_->Owner().scene_;
    transform_->parent_->children_.push_back(transform_);
  } else {
    SceneRoots().push_back(transform_);
  }
}

int GameObject::AddDestroyListener(std::function<void()> listener) {
  // Ids count up from 1 and are not reused, so a stale id cannot remove someone else's listener;
  // removing an unknown id does nothing.
  int id = nextListenerId_++;
  destroyListeners_[id] = std::move(listener);
  return id;
}

void GameObject::RemoveDestroyListener(int id) {
  destroyListeners_.erase(id);
}

}  // namespace engine
