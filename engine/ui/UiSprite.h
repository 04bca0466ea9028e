#pragma once
// A picture placed in the UI atlas, drawn by images. Its native size is its pixel size in
// canvas units (one texel per unit at the reference resolution).
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/platform/Image.h"

namespace engine {

class UiSprite {
 public:
  // Null (logged) when the picture is empty or the atlas has no room: images then draw
  // their colour only.
  static std::shared_ptr<const UiSprite> FromImage(const Image& image);
  // `rgba`: width x height straight-alpha pixels, top row first.
  static std::shared_ptr<const UiSprite> FromPixels(int width, int height, const uint8_t* rgba);

  Vec2 NativeSize() const { return nativeSize_; }
  Vec2 UvMin() const { return uvMin_; }
  Vec2 UvMax() const { return uvMax_; }

 private:
  UiSprite() = default;
  Vec2 nativeSize_{0};
  Vec2 uvMin_{0}, uvMax_{0};
};

}  // namespace engine
