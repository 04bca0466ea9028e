/*
 * Checks how sprites share the one atlas held by UiResources. UiSprite::FromPixels packs a picture
 * and returns a shared pointer, and the room is tied to that pointer's lifetime, so the scope of
 * each variable decides what the atlas must hold at a given moment. Solid pictures with distinct
 * red values show, through the sprite's UVs, whose pixels lie there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiResources.h"
#include "engine/ui/UiSprite.h"

namespace engine {
namespace {

std::vector<uint8_t> Solid(int width, int height, uint8_t red) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
  // Red is the first of four bytes per texel; green, blue and alpha stay 255.
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red;
  return rgba;
}

// The red byte of the atlas texel at the centre of a sprite's rectangle.
uint8_t RedAtCentre(const UiSprite& sprite) {
  // Halving the sum of the UV corners gives the centre, and the atlas size turns it into texels.
  const Vec2 centre = (sprite.UvMin() + sprite.UvMax()) * (0.5f * UiAtlas::Size);
  const size_t texel =
      static_cast<size_t>(centre.y) * UiAtlas::Size + static_cast<size_t>(centre.x);
  return UiResources::Get().Atlas().Pixels()[texel * 4];
}

TEST(SpriteTest, PicturesThatAreGoneGiveTheirRoomBackAndLiveOnesKeepTheirPixels) {
  const std::vector<uint8_t> icon = Solid(96, 96, 7);
  const auto kept = UiSprite::FromPixels(96, 96, icon.data());
  ASSERT_TRUE(kept);
  // Forty screen-sized pictures, one at a time, as a host that sends a picture per loading
  // screen would: far more than the atlas holds at once.
  for (int i = 0; i < 40; ++i) {
    const std::vector<uint8_t> picture = Solid(432, 768, static_cast<uint8_t>(100 + i));
    // Dies at the end of each round, so its room can be reused by the next picture.
    const auto background = UiSprite::FromPixels(432, 768, picture.data());
    ASSERT_TRUE(background) << "picture " << i;
    // Values run from 100 to 139, so leftovers of an earlier picture would show.
    EXPECT_EQ(RedAtCentre(*background), 100 + i);
  }
  EXPECT_EQ(RedAtCentre(*kept), 7) << "the icon was packed anew with its own pixels";
}

TEST(SpriteTest, SmallPicturesFillTheRoomBesideATallOne) {
  const std::vector<uint8_t> tall = Solid(432, 768, 9);
  const auto background = UiSprite::FromPixels(432, 768, tall.data());
  // Holds the icons so that all of them occupy the atlas together with the tall picture.
  std::vector<std::shared_ptr<const UiSprite>> icons;
  const std::vector<uint8_t> icon = Solid(96, 96, 11);
  for (int i = 0; i < 120; ++i) {
    icons.push_back(UiSprite::FromPixels(96, 96, icon.data()));
    ASSERT_TRUE(icons.back()) << "icon " << i;
  }
  // Read after the last icon is packed, so an overlap or a lost copy would show.
  EXPECT_EQ(RedAtCentre(*background), 9);
  for (const auto& placed : icons) EXPECT_EQ(RedAtCentre(*placed), 11);
}

TEST(SpriteTest, APictureLargerThanTheAtlasIsPlacedScaledDownWithItsNativeSize) {
  const std::vector<uint8_t> picture = Solid(1080, 1920, 42);
  const auto sprite = UiSprite::FromPixels(1080, 1920, picture.data());
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->NativeSize(), Vec2(1080, 1920));
  const Vec2 texels = (sprite->UvMax() - sprite->UvMin()) * static_cast<float>(UiAtlas::Size);
  EXPECT_LE(texels.y, UiAtlas::MaxPictureHeight);
  // Both sides shrink by the same ratio, 0.5625 here, give or take rounding to texels.
  EXPECT_NEAR(texels.x / texels.y, 1080.f / 1920.f, 0.01f);
  EXPECT_EQ(RedAtCentre(*sprite), 42);
}

}  // namespace
}  // namespace engine
