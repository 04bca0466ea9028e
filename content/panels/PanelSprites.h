#pragma once
// Pictures drawn in code for the shell's screens: the four age-rating marks (8+, 12+, 16+,
// 18+) of the health-advice page, the coin and energy prizes of the prize tip and the gift pack.
#include <memory>

#include "engine/ui/UiSprite.h"

namespace panels {
// Rating 1..4; null outside.
std::shared_ptr<const engine::UiSprite> AgeMark(int rating);
std::shared_ptr<const engine::UiSprite> CoinPrize();
std::shared_ptr<const engine::UiSprite> EnergyPrize();
// A red gift box with a yellow ribbon and bow.
std::shared_ptr<const engine::UiSprite> GiftPrize();
}  // namespace panels
