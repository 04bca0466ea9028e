#pragma once
// Recipes of the lucky-bag events: the props and rain panels, the tapping bar, the falling bag
// button "UI/Btn/FDBtn" and the two event objects "Operate/RandomProps" (tag "FD", FDScene) and
// "Operate/LuckyBagRain" (tag "FDY", FDYScene).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace panels {
engine::GameObject* BuildFDPanel(engine::Transform* parent);
engine::GameObject* BuildFDYPanel(engine::Transform* parent);
engine::GameObject* BuildQuorbelinFDPanel(engine::Transform* parent);
// Registers the bag button and the two event objects.
void RegisterLuckyBagPrefabs();
}  // namespace panels
