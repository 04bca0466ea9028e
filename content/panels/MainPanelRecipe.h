#pragma once
// Recipe of "UI/MainPanel".
#include "engine/core/GameObject.h"

namespace panels {
engine::GameObject* BuildMainPanel(engine::Transform* parent);
}  // namespace panels
