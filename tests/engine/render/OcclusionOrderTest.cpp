// The order of large items: each before what it may hide, the rest as submitted.
#include "engine/render/OcclusionOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The expected order lists indices into boxes, first drawn first: {1, 2, 0} draws the first
// submitted box last.
struct Case {
  std::string what;
  std::vector<BoundingBox> boxes;  // in submission order
  Vec3 eye;
  std::vector<unsigned> order;
};

// Each box is given by its lowest and highest corner. Several touch exactly, such as the lawn's
// top and the path's underside at y = 0, and a shared face still separates two boxes.
const BoundingBox Lawn{{-10, -1, -20}, {10, 0, 20}};
const BoundingBox PathOnLawn{{-2, 0, -20}, {2, 0.01f, 20}};
const BoundingBox Hedge{{-4, 0, -20}, {-3, 1, 20}};
const BoundingBox Hill{{-60, -6, -14}, {-34, 8, 14}};
const BoundingBox Block{{-3, 0, -3}, {3, 9, 3}};
// Its span from 8.8 to 9 lies inside the block, so no plane separates the two and submission order
// decides.
const BoundingBox RoofFlushOnBlock{{-2, 8.8f, -2}, {2, 9, 2}};
const BoundingBox CopingOnBlock{{2.8f, 9, -3}, {3, 9.2f, 3}};
const BoundingBox StripOnBlockSide{{3, 4, -2}, {3.05f, 5, 2}};

TEST(OcclusionOrder, EachLargeItemGoesBeforeWhatItMayHide) {
  // In the first case the eye at y = 3 is above the lawn's top, so path and hedge precede the
  // lawn; at x = 10 it is on the path's side of the hedge, so the path comes first.
  const Case cases[] = {
      {"a ground after what lies on it", {Lawn, PathOnLawn, Hedge}, {10, 3, 0}, {1, 2, 0}},
      {"seen from below, the ground first", {PathOnLawn, Lawn}, {0, -5, 0}, {1, 0}},
      {"the nearer of two boxes side by side first", {Hill, Lawn}, {10, 3, 0}, {1, 0}},
      {"nothing between them: as submitted", {Block, RoofFlushOnBlock}, {10, 12, 0}, {0, 1}},
      {"nothing between them: as submitted", {RoofFlushOnBlock, Block}, {10, 12, 0}, {0, 1}},
      {"overlapping: as submitted, though the block waits for more",
       {Block, RoofFlushOnBlock, CopingOnBlock, StripOnBlockSide},
       {10, 12, 0},
       {2, 3, 0, 1}},
      {"path before the hedge it hides from this side", {Hedge, PathOnLawn}, {10, 3, 0}, {1, 0}},
      {"the hedge first from behind it", {PathOnLawn, Hedge}, {-8, 3, 0}, {1, 0}},
  };
  // One object serves every case, so a result must not depend on the boxes of an earlier call.
  OcclusionOrder order;
  for (const Case& c : cases) EXPECT_EQ(order.FrontToBack(c.boxes, c.eye), c.order) << c.what;
}

TEST(OcclusionOrder, BoxesThatCanHideEachOtherNeitherWayAreFree) {
  // A plane across x has the eye on a's side, one across y has it on b's side: neither can
  // hide the other.
  const BoundingBox a{{0, 2, 0}, {1, 3, 1}}, b{{2, 0, 0}, {3, 1, 1}};
  EXPECT_FALSE(OcclusionOrder::Before(a, b, {-5, -5, 0.5f}));
  EXPECT_FALSE(OcclusionOrder::Before(b, a, {-5, -5, 0.5f}));
  // At y = 2.5 the eye is on a's side of the gap in x and of the gap in y, so a may hide b.
  EXPECT_TRUE(OcclusionOrder::Before(a, b, {-5, 2.5f, 0.5f}));
}

TEST(OcclusionOrder, ManyItemsKeepTheirOrder) {
  // One item over the limit. Sorting would move the path ahead of the lawns for an eye at y = 3,
  // so finding it still last shows that the submission order was kept.
  std::vector<BoundingBox> boxes(OcclusionOrder::MaxItems + 1, Lawn);
  boxes.front() = Lawn;
  boxes.back() = PathOnLawn;
  OcclusionOrder order;
  const std::vector<unsigned>& result = order.FrontToBack(boxes, {0, 3, 0});
  ASSERT_EQ(result.size(), boxes.size());
  EXPECT_EQ(result.back(), OcclusionOrder::MaxItems);
}

}  // namespace
}  // namespace engine
