#pragma once
// Recipes of "UI/StartPanel" and "UI/LoadPanel".
#include "engine/core/GameObject.h"

namespace panels {
engine::GameObject* BuildStartPanel(engine::Transform* parent);
engine::GameObject* BuildLoadPanel(engine::Transform* parent);
}  // namespace panels
