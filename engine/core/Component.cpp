/*
 * Turns changes of the enabled switch, the owner's activity or a destroy request into wake, enable
 * and disable notifications, all through RefreshLive.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::OwnerTransform() const {
  return owner_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLive();
}

bool Component::IsActiveAndEnabled() const {
  return live_;
}

void Component::RefreshLive() {
  bool active = owner_->ActiveInHierarchy() && !IsDestroyRequested();
  if (active && !woken_) {
    // Set before the handler runs, so an OnWake that leads back here does not wake twice. A
    // disabled component wakes too.
    woken_ = true;
    Runtime::Guarded("a wake handler", [this] { OnWake(); });
  }
  bool live = active && enabled_;
  if (live == live_) return;
  live_ = live;
  Runtime::Get().BumpStructure();
  auto* behaviour = dynamic_cast<Behaviour*>(this);
  if (live) {
    Runtime::Guarded("an enable handler", [this] { OnEnable(); });
    if (behaviour && !behaviour->started_) Runtime::Get().pendingStarts_.push_back(behaviour);
  } else {
    // Switching off just the component leaves its routines running; they stop here only when the
    // object is inactive.
    if (behaviour && !owner_->ActiveInHierarchy()) behaviour->StopAllRoutines();
    Runtime::Guarded("a disable handler", [this] { OnDisable(); });
  }
}

}  // namespace engine
