#pragma once
// A host picture as a UI sprite, filling its image the way a full-screen background should
// (the image keeps its box; preserveAspect is left to the asset).
#include <memory>

#include "engine/ui/UiSprite.h"
#include "host/HostPicture.h"

struct PanelPicture {
  // Null for no picture or one the UI atlas cannot take (logged there).
  static std::shared_ptr<const engine::UiSprite> Sprite(const HostPictureRef& picture) {
    if (!picture || picture->image.Empty()) return nullptr;
    return engine::UiSprite::FromImage(picture->image);
  }
};
