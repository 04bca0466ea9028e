#include "engine/ui/UiSprite.h"

#include "engine/core/Log.h"
#include "engine/ui/UiResources.h"

namespace engine {

std::shared_ptr<const UiSprite> UiSprite::FromImage(const Image& image) {
  if (image.Empty()) {
    Log::Warning("UI: an empty picture makes no sprite");
    return nullptr;
  }
  return FromPixels(image.Width(), image.Height(), image.Bytes().data());
}

std::shared_ptr<const UiSprite> UiSprite::FromPixels(int width, int height, const uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) {
    Log::Warning("UI: a sprite needs pixels");
    return nullptr;
  }
  UiAtlas& atlas = UiResources::Get().Atlas();
  const auto rect = atlas.AllocatePicture(width, height);
  if (!rect) {
    Log::Warning("UI: no room in the atlas for a " + std::to_string(width) + "x" +
                 std::to_string(height) + " picture");
    return nullptr;
  }
  atlas.Write(*rect, rgba);
  auto sprite = std::shared_ptr<UiSprite>(new UiSprite());
  sprite->nativeSize_ = Vec2(width, height);
  sprite->uvMin_ = atlas.UvMin(*rect);
  sprite->uvMax_ = atlas.UvMax(*rect);
  return sprite;
}

}  // namespace engine
