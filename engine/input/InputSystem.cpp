/*
 * Scripted events are timed against the unscaled clock and queued before Input builds its
 * snapshot.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Runtime.h"

namespace engine {

void InputSystem::BeginFrame() {
  if (script_) script_->FeedDue(Runtime::Get().GetClock().unscaledTime);
  Input::BeginFrame();
}

}  // namespace engine
