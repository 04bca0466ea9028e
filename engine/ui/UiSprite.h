#pragma once
// A picture placed in the UI atlas, drawn by images. Its native size is its pixel size in
// canvas units (one texel per unit at the reference resolution). Sprites of the resource store
// are the slices of sprite sheets (CutSheet): ResourceCommon::LoadSprite("Sprites/Coins").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/SliceTable.h"
#include "engine/core/Math.h"
#include "engine/platform/Image.h"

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
  Vec2 UvMin() const { return uvMin_; }
  Vec2 UvMax() const { return uvMax_; }

 private:
  UiSprite() = default;
  static std::shared_ptr<UiSprite> Place(int width, int height, const uint8_t* rgba);
  std::string name_;
  Vec2 nativeSize_{0};
  Vec2 uvMin_{0}, uvMax_{0};
};

}  // namespace engine
