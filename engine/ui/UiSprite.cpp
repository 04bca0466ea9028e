/*
 * Place makes each sprite: it copies the pixels, scaled down if too large, and writes them to a
 * free atlas rectangle. The sprite keeps its copy because Repack, run when the atlas is full,
 * writes the live sprites again at new places. A sprite's rectangle can therefore change whenever
 * another is created, and a stored copy of it goes stale.
 */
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

// Slices that lie outside the picture or cannot be placed are skipped, so the result may be
// shorter than `slices`; match sprites by name, not by index.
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
      // Byte offset of the slice's row in the picture: with width 64, x 8, y 2 and row 1 it is (3
      // * 64 + 8) * 4 = 800.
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

namespace {

// Every sprite made, to be packed anew when the picture half is full; expired ones are dropped.
std::vector<std::weak_ptr<UiSprite>>& Placed() {
  static std::vector<std::weak_ptr<UiSprite>> placed;
  return placed;
}

// `rgba` (width x height) scaled down by a box filter to fit the atlas's picture half.
std::vector<uint8_t> ScaledToFit(int width, int height, const uint8_t* rgba, int& outWidth,
                                 int& outHeight) {
  // One factor for both axes keeps the proportions, and the 1 prevents enlarging. A picture twice
  // the maximum width and within the height gets 0.5.
  const float k = std::min({1.f, static_cast<float>(UiAtlas::MaxPictureWidth) / width,
                            static_cast<float>(UiAtlas::MaxPictureHeight) / height});
  outWidth = std::max(1, static_cast<int>(width * k));
  outHeight = std::max(1, static_cast<int>(height * k));
  std::vector<uint8_t> out(static_cast<size_t>(outWidth) * outHeight * 4);
  for (int y = 0; y < outHeight; ++y)
    for (int x = 0; x < outWidth; ++x) {
      // Source columns averaged into this pixel, x1 exclusive: from 5 columns to 2, the ranges are
      // 0..2 and 2..5, with no gap or overlap. The maximum keeps at least one column, so the
      // divisor below is not 0.
      const int x0 = x * width / outWidth, x1 = std::max(x0 + 1, (x + 1) * width / outWidth);
      const int y0 = y * height / outHeight, y1 = std::max(y0 + 1, (y + 1) * height / outHeight);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c)
            sum[c] += rgba[(static_cast<size_t>(sy) * width + sx) * 4 + c];
      const unsigned n = static_cast<unsigned>((x1 - x0) * (y1 - y0));
      for (int c = 0; c < 4; ++c)
        out[(static_cast<size_t>(y) * outWidth + x) * 4 + c] = static_cast<uint8_t>(sum[c] / n);
    }
  return out;
}

}  // namespace

// On failure the old rectangle stays as it was; the caller decides what follows.
bool UiSprite::Write(UiAtlas& atlas) {
  const auto rect = atlas.AllocatePicture(width_, height_);
  if (!rect) return false;
  rect_ = *rect;
  atlas.Write(rect_, pixels_.data());
  return true;
}

// The strong references in `live` keep the sprites alive throughout. The atlas is reset before the
// first write, and the list is rebuilt from `live`, which drops expired entries.
void UiSprite::Repack() {
  std::vector<std::shared_ptr<UiSprite>> live;
  for (const auto& weak : Placed())
    if (auto sprite = weak.lock()) live.push_back(std::move(sprite));
  // Tallest first packs tightly.
  std::stable_sort(live.begin(), live.end(),
                   [](const auto& a, const auto& b) { return a->height_ > b->height_; });
  UiAtlas& atlas = UiResources::Get().Atlas();
  atlas.ResetPictures();
  Placed().clear();
  for (const auto& sprite : live) {
    if (!sprite->Write(atlas)) {
      Log::Warning("UI: the atlas cannot hold every live picture; one draws as its colour");
      // The old rectangle may now hold another picture, so it is emptied. The sprite stays listed
      // and is tried again at the next repack.
      sprite->rect_ = {};
    }
    Placed().push_back(sprite);
  }
}

std::shared_ptr<UiSprite> UiSprite::Place(int width, int height, const uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) {
    Log::Warning("UI: a sprite needs pixels");
    return nullptr;
  }
  auto sprite = std::shared_ptr<UiSprite>(new UiSprite());
  // Keeps the size asked for, even when the stored pixels are scaled down.
  sprite->nativeSize_ = Vec2(width, height);
  if (width > UiAtlas::MaxPictureWidth || height > UiAtlas::MaxPictureHeight) {
    sprite->pixels_ = ScaledToFit(width, height, rgba, sprite->width_, sprite->height_);
  } else {
    sprite->width_ = width;
    sprite->height_ = height;
    sprite->pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  }
  UiAtlas& atlas = UiResources::Get().Atlas();
  // A full atlas is repacked once, which recovers the space of expired sprites, and then the write
  // is tried again. The new sprite is not listed yet, so Repack does not place it too.
  if (!sprite->Write(atlas)) {
    Repack();
    if (!sprite->Write(atlas)) {
      Log::Warning("UI: no room in the atlas for a " + std::to_string(width) + "x" +
                   std::to_string(height) + " picture");
      return nullptr;
    }
  }
  // Listed only once it has a place, so a failed sprite leaves no entry.
  Placed().push_back(sprite);
  return sprite;
}

}  // namespace engine
