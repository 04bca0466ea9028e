#pragma once
// Recipes of the shops: the gun shop (with tabs to the other shops), the skin shop, the
// role/wear shop and the free skins.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace panels {
engine::GameObject* BuildGunShopPanel(engine::Transform* parent);
engine::GameObject* BuildSkinShopPanel(engine::Transform* parent);
engine::GameObject* BuildShopPanel(engine::Transform* parent);
engine::GameObject* BuildUnlockSkinShopPanel(engine::Transform* parent);
}  // namespace panels
