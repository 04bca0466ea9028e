#pragma once
// The key prompts of the in-game screens, drawn by code: keyboard key caps (R, Space, N: a
// white cap with a grey bottom edge and a slate letter) and pad buttons (Y yellow, A green,
// X blue discs with a white letter). Rasterised once with 4 x 4 samples per pixel; a cap is
// 96 x 96 pixels, the Space bar 192 x 96.
#include <memory>

#include "engine/ui/UiSprite.h"

namespace ingame_content {

// None: a clear picture, for a prompt place that shows nothing until a key or pad is used.
enum class Prompt { None, KeyR, KeySpace, KeyN, PadY, PadA, PadX };

std::shared_ptr<const engine::UiSprite> PromptSprite(Prompt prompt);

}  // namespace ingame_content
