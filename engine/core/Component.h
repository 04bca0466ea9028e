#pragma once
// Components live on a GameObject and share its life. Every component gets the lifecycle
// notifications below; behaviours (Behaviour.h) add the per-frame hooks.
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject& Owner() const { return *owner_; }
  Transform& OwnerTransform() const;

  // A component's own switch; it is enabled when this is on and the owner is active in the
  // hierarchy. Only behaviours and a few devices use it; plain components stay enabled.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Copies this component for a copy of its object (instantiating a live tree). The default
  // answers null: the component is then left out of the copy with a log line. Use
  // CopyableComponent below for components whose fields copy as they are.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  virtual const char* TypeName() const { return "Component"; }

 protected:
  Component() = default;
  // Copies the settings only: the copy belongs to no object until it is added to one.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  // Runs once, when the component is first active in the hierarchy (at creation when the
  // object is active, else at its first activation). Must not destroy its owner.
  virtual void OnWake() {}
  // Runs each time the component becomes active-and-enabled, and before OnStart.
  virtual void OnEnable() {}
  // Runs each time it stops being active-and-enabled, including before OnDestroy.
  virtual void OnDisable() {}
  // Runs once, at the end of the frame in which the component or its object was destroyed.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool woken_ = false;
  bool live_ = false;  // the last state told through OnEnable / OnDisable
  void RefreshLive();
};

// Implements Clone by copy construction for a component whose fields copy as they are.
template <class Derived, class Base = Component>
class CopyableComponent : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
