#pragma once
// The template home screen's content: the menu (play, settings, main menu, quit) and the
// settings screen with its five step rows and the delete entry, each kept for keyboard and
// game-pad focus by a FocusRequired, and the delete confirmation.
#include "engine/core/Transform.h"

class HomeSceneVM;

namespace ingame_content {

// Builds both screens in `safeArea` and the delete dialog on `canvas`; the view-model wakes
// with every field set.
HomeSceneVM* BuildHomeScreens(engine::Transform* canvas, engine::Transform* safeArea);

}  // namespace ingame_content
