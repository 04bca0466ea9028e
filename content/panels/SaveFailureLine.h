#pragma once
// The short red line a shell screen shows while the player's progress is not being kept
// (SaveFailureNotice), in the shell language; hidden otherwise.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace panels {

// A pill of `width` centred at `at` under `parent` (anchored like `parent`'s children).
void SaveFailureLine(engine::Transform* parent, engine::Vec2 at, float width);

}  // namespace panels
