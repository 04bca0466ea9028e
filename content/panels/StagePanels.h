#pragma once
// Recipes of the game scene's panels: "UI/GamePanel", "UI/PausePanel", "UI/WinPanel",
// "UI/LostPanel", "UI/NewTutorialPanel".
#include "engine/core/GameObject.h"

namespace panels {
engine::GameObject* BuildGamePanel(engine::Transform* parent);
engine::GameObject* BuildPausePanel(engine::Transform* parent);
engine::GameObject* BuildWinPanel(engine::Transform* parent);
engine::GameObject* BuildLostPanel(engine::Transform* parent);
engine::GameObject* BuildNewTutorialPanel(engine::Transform* parent);
}  // namespace panels
