#pragma once
// A picture placed in the UI atlas, drawn by images. Its native size is its pixel size in
// canvas units (one texel per unit at the reference resolution). Sprites of the resource store
// are the slices of sprite sheets (CutSheet): ResourceCommon::LoadSprite("Sprites/Coins").
//
// Room in the atlas: a sprite keeps a copy of its pixels. When the picture half is full, the
// sprites still alive are packed anew (their texture coordinates change; images read them at
// every draw), so sprites that are gone give their room back and a game may make a sprite of
// every picture the host sends. A picture larger than the atlas takes is placed scaled down to
// fit (its native size stays the picture's). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/SliceTable.h"
#include "engine/core/Math.h"
#include "engine/platform/Image.h"
#include "engine/ui/UiAtlas.h"

namespace engine {

class UiSprite : public Asset {
 public:
  // Null (logged) when the picture is empty or the atlas has no room: images then draw
  // their colour only.
  static std::shared_ptr<const UiSprite> FromImage(const Image& image);
  // `rgba`: width x height straight-alpha pixels, top row first.
  static std::shared_ptr<const UiSprite> FromPixels(int width, int height, const uint8_t* rgba);

  // One sprite per slice of a sheet, in the slices' order, with the slices' names; a slice
  // outside the picture or without room in the atlas is left out (logged).
  static std::vector<std::shared_ptr<Asset>> CutSheet(const Image& picture,
                                                      const std::vector<SpriteSlice>& slices);

  // The slice's name for a sprite of a sheet; empty otherwise.
  const std::string& Name() const { return name_; }
  Vec2 NativeSize() const { return nativeSize_; }
  Vec2 UvMin() const { return UiAtlas::UvMin(rect_); }
  Vec2 UvMax() const { return UiAtlas::UvMax(rect_); }

 private:
  UiSprite() = default;
  static std::shared_ptr<UiSprite> Place(int width, int height, const uint8_t* rgba);
  // Packs the live sprites anew into an emptied picture half.
  static void Repack();
  bool Write(UiAtlas& atlas);

  std::string name_;
  Vec2 nativeSize_{0};
  int width_ = 0, height_ = 0;  // texels placed (smaller than the native size when scaled)
  std::vector<uint8_t> pixels_;
  AtlasRect rect_;
};

}  // namespace engine
