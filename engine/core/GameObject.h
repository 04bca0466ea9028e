#pragma once
// A named, tagged object in a scene with a Transform and any number of components.
// Objects are owned by the Runtime; destruction is requested with Destroy and carried out at
// the end of the frame, so pointers stay valid for the rest of the frame in which it was asked.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  // Creates an active object under `parent`, or as a root of the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Copies a live object tree with its copyable components, under `parent` (or as a root of
  // the active scene), placed at the original's world placement.
  static GameObject* Copy(const GameObject& original, Transform* parent = nullptr);
  // Requests destruction of an object (with its children) or of one component.
  static void Destroy(Object* object);

  // First active object in the loaded scenes, in creation order; null when none.
  static GameObject* FindByName(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindAllWithTag(const std::string& tag);
  template <class T>
  static T* FindComponent();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& GetTransform() { return *transform_; }
  const Transform& GetTransform() const { return *transform_; }
  Scene* GetScene() const { return scene_; }

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AddComponentOwned(std::move(component));
    return raw;
  }
  // First component of type T (or derived from it) on this object; null when none.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
    return out;
  }
  // Depth first over this object and its descendants; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_->Children())
      if (T* t = c->Owner().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->Parent())
      if (T* c = t->Owner().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Called once when the object is freed (after its components' OnDestroy).
  int AddDestroyListener(std::function<void()> listener);
  void RemoveDestroyListener(int id);

  ~GameObject() override;

 private:
  friend class Transform;
  friend class Runtime;
  friend class SceneManager;
  GameObject(std::string name, Scene* scene);
  void AddComponentOwned(std::unique_ptr<Component> component);
  void Detach();
  void Attach();
  std::vector<Transform*>& SceneRoots() const;
  void OnHierarchyChanged();
  void RefreshLiveTree();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* c : transform_->Children())
      c->Owner().CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::map<int, std::function<void()>> destroyListeners_;
  int nextListenerId_ = 1;
};

}  // namespace engine

#include "engine/core/Runtime.h"

template <class T>
T* engine::GameObject::FindComponent() {
  for (GameObject* o : Runtime::Get().Objects())
    if (!o->IsDestroyRequested() && o->ActiveInHierarchy())
      if (T* t = o->GetComponent<T>(); t && t->Enabled()) return t;
  return nullptr;
}
