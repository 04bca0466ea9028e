#include "engine/ui/UiSprite.h"

#include <algorithm>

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
  return Place(width, height, rgba);
}

std::vector<std::shared_ptr<Asset>> UiSprite::CutSheet(const Image& picture,
                                                       const std::vector<SpriteSlice>& slices) {
  std::vector<std::shared_ptr<Asset>> sprites;
  for (const SpriteSlice& slice : slices) {
    if (slice.width <= 0 || slice.height <= 0 || slice.x < 0 || slice.y < 0 ||
        slice.x + slice.width > picture.Width() || slice.y + slice.height > picture.Height()) {
      Log::Warning("UI: slice \"" + slice.name + "\" lies outside its picture");
      continue;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(slice.width) * slice.height * 4);
    const size_t rowBytes = static_cast<size_t>(slice.width) * 4;
    for (int row = 0; row < slice.height; ++row) {
      const size_t from = (static_cast<size_t>(slice.y + row) * picture.Width() + slice.x) * 4;
      std::copy_n(picture.Bytes().data() + from, rowBytes, rgba.data() + row * rowBytes);
    }
    if (std::shared_ptr<UiSprite> sprite = Place(slice.width, slice.height, rgba.data())) {
      sprite->name_ = slice.name;
      sprites.push_back(std::move(sprite));
    }
  }
  return sprites;
}

std::shared_ptr<UiSprite> UiSprite::Place(int width, int height, const uint8_t* rgba) {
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
