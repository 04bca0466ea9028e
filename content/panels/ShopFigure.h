#pragma once
// The outfit shop's figure: the game's own character (its bodies held still), in what is worn,
// turning once every six seconds of real time far below the world, filmed by a texture camera
// whose picture `image` shows; the first picture hides `fallback` (a drawn figure shown while
// no picture comes, as headless). It lives as long as `panel`.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"

namespace panels {

struct ShopFigure {
  // Puts on what is worn now (after the shop changed it).
  std::function<void()> refresh;
};
ShopFigure BuildShopFigure(engine::GameObject* panel, engine::UiImage* image,
                           engine::GameObject* fallback);

}  // namespace panels
