/*
 * Checks how UI boxes get their place and size, from plain arithmetic up to whole layout passes.
 * The first tests call UiRect and CanvasScaler directly on numbers, with no scene. The UiLayout
 * tests build objects on the fixture's canvas, run ui.Layout() and then read corners, hit tests or
 * the node list of the last pass. A change to the tree or to a field is therefore followed by
 * another Layout() before the next expectation.
 */
#include <gtest/gtest.h>

#include "engine/ui/AlphaGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// Compares within a thousandth of a unit and prints the case's label on failure, since
// table-driven cases share these lines.
void ExpectBox(const UiBox& b, Vec2 min, Vec2 size, const char* what) {
  EXPECT_NEAR(b.min.x, min.x, 1e-3) << what;
  EXPECT_NEAR(b.min.y, min.y, 1e-3) << what;
  EXPECT_NEAR(b.size.x, size.x, 1e-3) << what;
  EXPECT_NEAR(b.size.y, size.y, 1e-3) << what;
}

struct PlaceCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vec2 min, size;  // expected, in the parent's space (parent 1000 x 2000 from (-500, -1000))
};

TEST(UiRectMaths, AnchorsPivotAndAnchoredPositionPlaceTheBoxInItsParent) {
  // Size is the anchors' span in the parent plus sizeDelta; the pivot lands on the anchor point
  // plus anchoredPosition. For the bottom-right case the anchor is (500, -1000), so the pivot is
  // at (400, -900), and half of 200 back from there gives a minimum of (300, -1000). In the margin
  // case the span is the whole parent, so -96 leaves 904 x 1904.
  const UiBox parent{{-500, -1000}, {1000, 2000}};
  const PlaceCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {-100, -50}, {200, 100}},
      {"top-left corner, pivot top-left",
       {0, 1},
       {0, 1},
       {0, 1},
       {48, -48},
       {300, 120},
       {-452, 832},
       {300, 120}},
      {"bottom-right, pivot centre",
       {1, 0},
       {1, 0},
       {.5f, .5f},
       {-100, 100},
       {200, 200},
       {300, -1000},
       {200, 200}},
      {"stretched with a margin",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-96, -96},
       {-452, -952},
       {904, 1904}},
      {"stretched across, fixed height at the top",
       {0, 1},
       {1, 1},
       {.5f, 1},
       {0, -10},
       {0, 150},
       {-500, 840},
       {1000, 150}},
  };
  for (const PlaceCase& c : cases) {
    UiRect r;
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.anchoredPosition;
    r.sizeDelta = c.sizeDelta;
    ExpectBox(r.PlaceIn(parent), c.min, c.size, c.what);
  }
}

// An offset is the distance of a box corner from its anchor corner. Setting one has to change both
// sizeDelta and anchoredPosition, or the opposite corner would move as well.
TEST(UiRectMaths, CornerOffsetsMoveOneCornerAndKeepTheOther) {
  const UiBox parent{{-540, -960}, {1080, 1920}};
  UiRect content;
  content.pivot = {0.3f, 0.7f};  // any pivot: offsets do not depend on it
  content.Stretch();
  // With stretched anchors this lifts the top edge 40 above the parent's, so the height becomes
  // 1920 + 40 = 1960 while the bottom stays at -960.
  content.SetOffsetMax({0, 40});
  content.SetOffsetMin({0, 0});
  EXPECT_EQ(content.OffsetMax(), Vec2(0, 40));
  EXPECT_EQ(content.OffsetMin(), Vec2(0, 0));
  ExpectBox(content.PlaceIn(parent), {-540, -960}, {1080, 1960}, "portrait inset");

  // Replaces the earlier offsets instead of adding to them: the 40 at the top is gone, and 40 off
  // each side leaves a width of 1000.
  content.SetOffsetMax({-40, 0});
  content.SetOffsetMin({40, 0});
  ExpectBox(content.PlaceIn(parent), {-500, -960}, {1000, 1920}, "landscape inset");

  UiRect fixed;  // a point-anchored box: offsets are its corners from the anchor
  fixed.anchoredPosition = {10, 20};
  fixed.sizeDelta = {100, 50};
  // Half the size back from the centre pivot: 10 - 50 = -40 and 20 - 25 = -5.
  EXPECT_EQ(fixed.OffsetMin(), Vec2(-40, -5));
  EXPECT_EQ(fixed.OffsetMax(), Vec2(60, 45));
  // The left edge moves out by 20 and the right edge stays at 60, so the width grows from 100 to
  // 120.
  fixed.SetOffsetMin({-60, -5});
  EXPECT_EQ(fixed.sizeDelta, Vec2(120, 50));
  EXPECT_EQ(fixed.OffsetMax(), Vec2(60, 45));
}

// The expected canvas size is the screen divided by the factor, so each case checks the factor
// twice.
struct ScalerCase {
  Vec2 screen;
  float match;
  float factor;
  Vec2 canvasSize;
};

TEST(CanvasScalerMaths, MatchesWidthOrHeightOfThePortraitReference) {
  // On 1536 x 2048 the width factor is about 1.422 and the height factor about 1.067. Match 0
  // takes the first and keeps the canvas 1080 wide; match 1 takes the second and keeps it 1920
  // high. Where the screen has the reference's proportions, the match makes no difference.
  const ScalerCase cases[] = {
      {{1080, 1920}, 0, 1, {1080, 1920}},
      {{1080, 1920}, 1, 1, {1080, 1920}},
      {{1536, 2048}, 0, 1536.f / 1080, {1080, 1440}},
      {{1536, 2048}, 1, 2048.f / 1920, {1440, 1920}},
      {{540, 960}, 0.5f, 0.5f, {1080, 1920}},
  };
  for (const ScalerCase& c : cases) {
    const float f = CanvasScaler::Factor(c.screen, {1080, 1920}, c.match);
    EXPECT_NEAR(f, c.factor, 1e-5) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    EXPECT_NEAR(c.screen.x / f, c.canvasSize.x, 0.01);
    EXPECT_NEAR(c.screen.y / f, c.canvasSize.y, 0.01);
  }
  // A blend is the weighted geometric mean of the two factors.
  const float w = 1536.f / 1080, h = 2048.f / 1920;
  // This gives about 1.3235, while a plain weighted average would give 1.3333, far outside the
  // tolerance.
  EXPECT_NEAR(CanvasScaler::Factor({1536, 2048}, {1080, 1920}, 0.25f),
              std::pow(w, 0.75f) * std::pow(h, 0.25f), 1e-5);
}

using UiLayout = UiFixture;

TEST_F(UiLayout, ChildrenAreLaidOutInTheirParentsRectangleOnTheScaledScreen) {
  ui.SetScreenSize({1536, 2048});
  // Matching the height gives a canvas of 1440 x 1920 units on this screen.
  canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  UiRect* card = Box(canvas, "Card", {0, 0}, {800, 1000});
  UiRect* button = Box(&card->Owner(), "Close", {0, 0}, {100, 100});
  // Anchor and pivot are both the top-right corner, so the button's corner falls exactly on the
  // card's.
  button->anchorMin = button->anchorMax = {1, 1};
  button->pivot = {1, 1};
  ui.Layout();
  const float f = 2048.f / 1920;
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), f);
  // Corner 0 is the bottom-left and corner 2 the top-right, in screen pixels.
  Vec2 corners[4];
  button->ScreenCorners(corners);
  // The card's top-right corner is 400, 500 from the screen's centre, in canvas units.
  EXPECT_NEAR(corners[2].x, 768 + 400 * f, 1e-3);
  EXPECT_NEAR(corners[2].y, 1024 + 500 * f, 1e-3);
  EXPECT_NEAR(corners[0].x, 768 + 300 * f, 1e-3);
  EXPECT_NEAR(corners[0].y, 1024 + 400 * f, 1e-3);
}

TEST_F(UiLayout, TheTransformMovesScalesAndTurnsTheBoxAboutItsPivot) {
  UiRect* r = Box(canvas, "Form", {0, 0}, {200, 100});
  Transform& t = r->OwnerTransform();
  t.SetLocalPosition({0, -1100, 0});  // the hide slide: from the laid-out place
  ui.Layout();
  // The point is pixel (540, -140), below the screen: the hit test does not clip to the screen.
  EXPECT_TRUE(r->ContainsScreenPoint(Screen({0, -1100})));
  EXPECT_FALSE(r->ContainsScreenPoint(Screen({0, 0})));

  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale({1.5f, 1.5f, 1.5f});
  ui.Layout();
  // Scaling about the centre pivot takes the half width from 100 to 150, so 140 is inside and 160
  // outside.
  EXPECT_TRUE(r->ContainsScreenPoint(Screen({140, 0})));
  EXPECT_FALSE(r->ContainsScreenPoint(Screen({160, 0})));

  t.SetLocalScale({1, 1, 1});
  t.SetLocalEulerAngles({0, 0, 90});  // a quarter turn: the long side stands upright
  ui.Layout();
  // After the turn the box reaches 100 up and down but only 50 to each side.
  EXPECT_TRUE(r->ContainsScreenPoint(Screen({0, 90})));
  EXPECT_FALSE(r->ContainsScreenPoint(Screen({90, 0})));
}

TEST_F(UiLayout, AlphaMultipliesDownTheTree) {
  auto* panelGroup = canvas->AddComponent<AlphaGroup>();
  panelGroup->alpha = 0.5f;
  UiRect* form = Box(canvas, "Form", {0, 0}, {500, 500});
  form->Owner().AddComponent<AlphaGroup>()->alpha = 0.4f;
  UiRect* inner = Box(&form->Owner(), "Inner", {0, 0}, {100, 100});
  Box(&inner->Owner(), "Leaf", {0, 0}, {10, 10});
  ui.Layout();
  std::map<std::string, float> alpha;
  for (const UiNode& n : ui.LastLayout().Nodes()) alpha[n.object->Name()] = n.alpha;
  EXPECT_FLOAT_EQ(alpha["Canvas"], 0.5f);
  // 0.5 from the canvas times its own 0.4; the two below have no group and inherit the product.
  EXPECT_FLOAT_EQ(alpha["Form"], 0.2f);
  EXPECT_FLOAT_EQ(alpha["Inner"], 0.2f);
  EXPECT_FLOAT_EQ(alpha["Leaf"], 0.2f);
}

TEST_F(UiLayout, DrawOrderIsHierarchyOrderAndMovingLastRaises) {
  Box(canvas, "A", {0, 0}, {10, 10});
  UiRect* b = Box(canvas, "B", {0, 0}, {10, 10});
  Box(&b->Owner(), "B1", {0, 0}, {10, 10});
  Box(canvas, "C", {0, 0}, {10, 10});
  // Lays out before reading, so each call reports the tree as it is at that moment.
  auto order = [&] {
    ui.Layout();
    std::string names;
    for (const UiNode& n : ui.LastLayout().Nodes()) names += n.object->Name() + " ";
    return names;
  };
  EXPECT_EQ(order(), "Canvas A B B1 C ");
  // B takes its child along, and both now come after C.
  b->OwnerTransform().SetAsLastSibling();
  EXPECT_EQ(order(), "Canvas A C B B1 ");
  b->Owner().SetActive(false);
  EXPECT_EQ(order(), "Canvas A C ");
}

// The layout keeps what the tree is made of between passes; what may change without a
// structural change (a group's alpha, the canvases' sort order) is read on every pass, and a
// component added later takes part at once.
TEST_F(UiLayout, APassSeesValuesSortOrderAndLateComponentsWithoutARebuildOfTheScene) {
  auto* group = canvas->AddComponent<AlphaGroup>();
  Box(canvas, "Late", {0, 0}, {10, 10});
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<Canvas>()->sortOrder = 1;
  second->AddComponent<UiRect>();
  // An object without a UiRect still gets a node in the pass, with a null rect.
  GameObject* plain = GameObject::Create("Plain", &second->GetTransform());
  auto pass = [&] {
    ui.Layout();
    std::string names;
    for (const UiNode& n : ui.LastLayout().Nodes())
      names += n.object->Name() + (n.rect ? "" : "(no rect)") + " ";
    return names;
  };
  EXPECT_EQ(pass(), "Canvas Late Second Plain(no rect) ");
  group->alpha = 0.25f;
  second->GetComponent<Canvas>()->sortOrder = -1;
  EXPECT_EQ(pass(), "Second Plain(no rect) Canvas Late ");
  // Node 2 is now Canvas, since the second canvas and its child sort first.
  EXPECT_FLOAT_EQ(ui.LastLayout().Nodes()[2].alpha, 0.25f);
  plain->AddComponent<UiRect>();
  EXPECT_EQ(pass(), "Second Plain Canvas Late ");
}

}  // namespace
}  // namespace engine::test
