#pragma once
// The game's code-drawn icons beyond the coin, energy and lock of Widgets.h: white shapes
// rasterised once (4 x 4 samples per pixel) into sprites, tinted by the image's colour. Sizes
// in canvas units.
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSprite.h"

namespace widgets {

enum class Glyph { Gear, Home, Retry, Next, Pause, Play, Check, Cross, Bolt };

// A white glyph on transparent ground, 96 x 96 pixels.
std::shared_ptr<const engine::UiSprite> GlyphSprite(Glyph glyph);
// An image of `glyph` in `color` filling `rect` (no pointer).
engine::UiImage* GlyphImage(engine::UiRect* rect, Glyph glyph, engine::Color color);

}  // namespace widgets
