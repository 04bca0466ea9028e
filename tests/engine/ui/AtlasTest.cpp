#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiAtlas.h"

namespace engine::test {
namespace {

using Rows = UiAtlas::RowRange;
constexpr int Half = UiAtlas::Size / 2;

std::vector<std::pair<int, int>> Dirty(const UiAtlas& atlas) {
  std::vector<std::pair<int, int>> out;
  for (const Rows& r : atlas.DirtyRows())
    if (!r.Empty()) out.emplace_back(r.first, r.end);
  return out;
}

using Expected = std::vector<std::pair<int, int>>;

// What goes to the texture: every row an entry took, padding included, and the row above it
// (a filtered edge reads half a texel beyond the entry); never the unused rows between the two
// halves.
TEST(UiAtlas, UploadsCarryEveryEntryRowAndTheRowAboveButNotTheUnusedMiddle) {
  UiAtlas atlas;
  EXPECT_EQ(Dirty(atlas), (Expected{{0, 5}})) << "the white block and its padding";
  atlas.MarkUploaded();

  const auto glyph = atlas.AllocateGlyph(10, 10);  // at row 5, 11 rows with padding
  ASSERT_TRUE(glyph);
  EXPECT_EQ(Dirty(atlas), (Expected{{4, 16}}));
  atlas.MarkUploaded();
  const std::vector<uint8_t> ink(10 * 10 * 4, 200);
  atlas.Write(*glyph, ink.data());
  EXPECT_EQ(Dirty(atlas), (Expected{{5, 15}}));
  atlas.MarkUploaded();

  ASSERT_TRUE(atlas.AllocatePicture(100, 50));  // at the top of the picture half
  EXPECT_EQ(Dirty(atlas), (Expected{{Half - 1, Half + 51}}));
  atlas.MarkUploaded();

  atlas.MarkUsedDirty();  // a fresh texture: everything in use, nothing more
  EXPECT_EQ(Dirty(atlas), (Expected{{0, 16}, {Half - 1, Half + 51}}));
  atlas.MarkUploaded();

  atlas.ResetGlyphs();  // only the rows glyphs took are emptied and sent again
  EXPECT_EQ(Dirty(atlas), (Expected{{5, 16}}));
  atlas.MarkUploaded();
  atlas.ResetPictures();
  EXPECT_EQ(Dirty(atlas), (Expected{{Half, Half + 51}}));
}

}  // namespace
}  // namespace engine::test
