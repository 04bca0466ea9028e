/*
 * Schedules the removal of the owning object when the component wakes.
 */
#include "host/audio/TimedRemoval.h"

#include "engine/core/GameObject.h"

void TimedRemoval::OnWake() {
  CallLater([this] { engine::GameObject::Destroy(&Owner()); }, seconds_);
}
