#pragma once
// Recipes of the chance games: the prize wheel, the nine-box grid and the box lottery.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace panels {
engine::GameObject* BuildTurnPanel(engine::Transform* parent);
engine::GameObject* BuildGirdPanel(engine::Transform* parent);
engine::GameObject* BuildDrawPanel(engine::Transform* parent);
}  // namespace panels
