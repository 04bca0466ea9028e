#pragma once
// A persistent manager script reachable as I(). The first copy to wake becomes the instance
// and survives scene loads; a later copy (one that comes with a newly loaded scene) destroys
// its whole object when it wakes. With IsDontDestroy false the instance is per scene and I()
// finds the current scene's copy.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

template <class T>
class SceneSingleton : public engine::Behaviour {
 public:
  // The cached instance; when empty or destroyed, the first active T in the loaded scenes
  // (cached). Null when there is none; it never creates one.
  static T* I() {
    if (!instance_) instance_ = engine::GameObject::FindComponent<T>();
    return instance_.Get();
  }

 protected:
  SceneSingleton() = default;

  void OnWake() override {
    if (!IsDontDestroy) return;
    if (I() != static_cast<T*>(this)) {
      engine::GameObject::Destroy(&Owner());
      return;
    }
    engine::SceneManager::KeepAcrossLoads(&Owner());
  }

  // Set before the object wakes (in the scene's builder) to make the instance per scene.
  bool IsDontDestroy = true;

 public:
  void SetDontDestroy(bool keep) { IsDontDestroy = keep; }

 private:
  static inline engine::Ref<T> instance_;
};
