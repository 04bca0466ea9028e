#pragma once
// Recipes of the reward screens: free coins, free energy, the gift pack and the sign-in
// calendar.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace panels {
engine::GameObject* BuildGetCoinsPanel(engine::Transform* parent);
engine::GameObject* BuildBrawnPanel(engine::Transform* parent);
engine::GameObject* BuildPackPanel(engine::Transform* parent);
engine::GameObject* BuildSignPanel(engine::Transform* parent);
}  // namespace panels
