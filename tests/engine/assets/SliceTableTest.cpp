/*
 * Checks how a picture's slice sidecar is located and how its JSON becomes slices. The tests write
 * small files into the fixture's temporary directory, pass them to SliceTable, and compare the
 * slices returned with the number of problems the fixture recorded. Bad input has to end in
 * skipped entries or an empty result, with a problem recorded for it.
 */
#include "engine/assets/SliceTable.h"

#include "tests/engine/assets/AssetsFixture.h"

namespace {

using engine::SliceTable;

class SliceTableTest : public assets_test::TempDirTest {};

TEST_F(SliceTableTest, TheSidecarSitsNextToThePicture) {
  EXPECT_EQ(SliceTable::SidecarOf("/a/Sprites/Coins.png"), "/a/Sprites/Coins.slices.json");
  Write("Coins.slices.json", "{}");
  EXPECT_TRUE(SliceTable::HasSidecar(Dir() / "Coins.png"));
  EXPECT_FALSE(SliceTable::HasSidecar(Dir() / "Other.png"));
}

TEST_F(SliceTableTest, SlicesKeepFileOrderAndUnfitOnesAreSkipped) {
  const auto file = Write("Sheet.slices.json", R"({"slices": [
    {"name": "b", "x": 32, "y": 0, "w": 32, "h": 16},
    {"name": "a", "x": 0, "y": 0, "w": 32, "h": 16, "pivot": [0, 1]},
    {"x": 0, "y": 0, "w": 8, "h": 8},
    {"name": "empty", "x": 0, "y": 0, "w": 0, "h": 8},
    {"name": "negative", "x": -1, "y": 0, "w": 8, "h": 8},
    {"name": "fractional", "x": 0.5, "y": 0, "w": 8, "h": 8},
    {"name": "outside", "x": 60, "y": 0, "w": 8, "h": 8},
    {"name": "bad pivot", "x": 0, "y": 0, "w": 8, "h": 8, "pivot": [0.5]},
    "not an object",
    {"name": "c", "x": 0, "y": 16, "w": 64, "h": 16}
  ]})");
  // The picture is 64 by 32. "outside" ends at 60 + 8 = 68 and is dropped, while "c" ends exactly
  // at 64 and 32 and is kept.
  const auto slices = SliceTable::Read(file, 64, 32);
  ASSERT_EQ(slices.size(), 3u);
  EXPECT_EQ(slices[0].name, "b");
  EXPECT_EQ(slices[0].x, 32);
  EXPECT_EQ(slices[0].pivotX, 0.5f);  // centre when not given
  EXPECT_EQ(slices[1].name, "a");
  EXPECT_EQ(slices[1].pivotY, 1.0f);
  EXPECT_EQ(slices[2].name, "c");
  EXPECT_EQ(slices[2].height, 16);
  // Ten entries less the three kept: each skipped one is reported once.
  EXPECT_EQ(Problems().size(), 7u);
}

TEST_F(SliceTableTest, ASidecarOfTheWrongShapeGivesNoSlices) {
  const char* texts[] = {"", "not json", "[]", R"({"slices": {}})", R"({"other": []})"};
  for (const char* text : texts) {
    EXPECT_TRUE(SliceTable::Read(Write("S.slices.json", text)).empty()) << text;
  }
  EXPECT_TRUE(SliceTable::Read(Dir() / "missing.slices.json").empty());
  // Problems add up over the whole test: five texts and the missing file make six.
  EXPECT_EQ(Problems().size(), std::size(texts) + 1);
}

}  // namespace
