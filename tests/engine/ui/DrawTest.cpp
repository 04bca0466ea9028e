#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/GlContext.h"
#include "engine/platform/GlFramebuffer.h"
#include "engine/ui/UiLabel.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// Draws the fixture's canvas into an offscreen 540x960 target (scale factor 0.5).
class UiDraw : public UiFixture {
 protected:
  static constexpr PixelSize Size{540, 960};
  std::unique_ptr<GlContext> context;
  std::unique_ptr<GlFramebuffer> target;

  void SetUp() override {
    UiFixture::SetUp();
    std::string error;
    context = GlContext::Create(error);
    ASSERT_TRUE(context) << error;
    target = GlFramebuffer::Create(Size);
    ASSERT_TRUE(target);
    ASSERT_TRUE(ui.EnableDrawing(error)) << error;
    ui.SetScreenSize({Size.width, Size.height});
  }
  void TearDown() override {
    ui.DisableDrawing();
    target.reset();
    context.reset();
  }
  Image Draw() {
    target->Bind();
    ui.Render();
    return target->ReadPixels();
  }
  // The pixel at a canvas point given from the centre (canvas units).
  static Rgba8 At(const Image& image, Vec2 fromCenter) {
    const Vec2 p = Vec2(270, 480) + fromCenter * 0.5f;
    return image.At(static_cast<int>(p.x), Size.height - 1 - static_cast<int>(p.y));
  }
};

TEST_F(UiDraw, AShapedCardTextAndAPillDrawInOneCall) {
  UiImage* dim = Panel(canvas, "Dim", {0, 0}, {0, 0});
  dim->Owner().GetComponent<UiRect>()->Stretch();
  dim->color = Color(0, 0, 0, 1);
  UiImage* card = Panel(canvas, "Card", {0, 0}, {800, 600});
  card->shape = ImageShape::RoundedRectangle;
  card->cornerRadius = 40;
  UiRect* caption = Box(&card->Owner(), "Caption", {0, 0}, {700, 100});
  auto* label = caption->Owner().AddComponent<UiLabel>();
  label->SetText("设置 Settings");
  label->style.fontSize = 72;
  label->color = Color(0, 0, 0, 1);
  UiImage* pill = Panel(canvas, "Pill", {0, -500}, {400, 120});
  pill->shape = ImageShape::Circle;
  pill->color = Color::Hex(0xffc53d);

  const Image image = Draw();
  EXPECT_EQ(ui.LastDrawCalls(), 1);
  EXPECT_EQ(At(image, {0, 250}), (Rgba8{255, 255, 255, 255}));  // inside the card
  EXPECT_EQ(At(image, {398, 298}).r, 0);                        // cut off by the radius
  EXPECT_EQ(At(image, {380, 0}).r, 255);                        // the straight edge
  EXPECT_EQ(At(image, {0, -500}), (Rgba8{255, 197, 61, 255}));  // the pill's middle
  EXPECT_EQ(At(image, {-198, -442}).r, 0);                      // beyond the round end

  // The caption has dark ink inside its box and none above or below it.
  int inkInside = 0, inkOutside = 0;
  for (int x = -350; x < 350; x += 2)
    for (int y = -120; y < 120; y += 2) {
      const bool dark = At(image, {float(x), float(y)}).r < 100;
      (std::abs(y) <= 50 ? inkInside : inkOutside) += dark ? 1 : 0;
    }
  EXPECT_GT(inkInside, 200);
  EXPECT_EQ(inkOutside, 0);
}

TEST_F(UiDraw, RadialAndHorizontalFillsCoverTheirShare) {
  UiImage* bar = Panel(canvas, "Bar", {0, 300}, {800, 80});
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillAmount = 0.25f;
  bar->color = Color(1, 0, 0, 1);
  UiImage* dial = Panel(canvas, "Dial", {0, -200}, {400, 400});
  dial->shape = ImageShape::Circle;
  dial->fillMethod = FillMethod::Radial;
  dial->fillAmount = 0.25f;  // a clockwise quarter from the top: the upper-right quadrant
  dial->color = Color(0, 1, 0, 1);
  const Image image = Draw();
  EXPECT_EQ(At(image, {-300, 300}).r, 255);
  EXPECT_EQ(At(image, {-100, 300}).r, 0);
  EXPECT_EQ(At(image, {100, -100}).g, 255);
  EXPECT_EQ(At(image, {-100, -100}).g, 0);
  EXPECT_EQ(At(image, {100, -300}).g, 0);
}

// Headless, nothing is shown: a frame lays out (for hit tests) but builds no batch, so no
// text is shaped and no glyph is rasterised.
using UiHeadless = UiFixture;

TEST_F(UiHeadless, AFrameWithoutDrawingBuildsNoBatch) {
  Panel(canvas, "Card", {0, 0}, {400, 200});
  auto* label = Box(canvas, "Title", {0, 0}, {400, 100})->Owner().AddComponent<UiLabel>();
  label->SetText("Hello");
  runtime.AddSystem(&ui);
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(ui.Batch().QuadCount(), 0u);
  EXPECT_EQ(ui.HitTestName(Screen({0, 60})), "Card") << "the layout is there for the pointer";
  EXPECT_GT(ui.BuildBatch().QuadCount(), 1u) << "what a drawing frame would show";
  runtime.RemoveSystem(&ui);
}

}  // namespace
}  // namespace engine::test
