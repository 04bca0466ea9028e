#pragma once
// Recipes of "UI/LevelPanel" (40 level buttons on three pages) and "UI/UnlockPanel".
#include "engine/core/GameObject.h"

namespace panels {
engine::GameObject* BuildLevelPanel(engine::Transform* parent);
engine::GameObject* BuildUnlockPanel(engine::Transform* parent);
}  // namespace panels
