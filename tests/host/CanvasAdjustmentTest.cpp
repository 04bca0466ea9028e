/*
 * Checks how canvases and an orthographic camera are fitted to the screen's shape, first as plain
 * arithmetic and then through the receiver. Compute turns the screen size, the reference size and
 * the scene's camera size into a match value and a view size. The receiver records the scene's
 * camera size and scales from that record when the host sends a size or a scene loads. Frames must
 * run before results are read, except where a test calls the receiver directly.
 */
#include "host/CanvasAdjustment.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/host/HostBridgeFixture.h"

namespace hosttest {
namespace {

TEST(CanvasAdjustmentTest, ANarrowScreenMatchesWidthAndGrowsTheView) {
  // 1080/2400 = 0.45 against 1080/1920 = 0.5625: 0.5625 × 5 / 0.45 = 6.25.
  const CanvasAdjustment narrow = CanvasAdjustment::Compute({1080, 2400}, {1080, 1920}, 5);
  EXPECT_EQ(narrow.match, 0);
  EXPECT_FLOAT_EQ(narrow.orthographicSize, 6.25f);

  // A screen wider than the reference matches height and keeps the view size, since the reference
  // height still fits.
  const CanvasAdjustment wide = CanvasAdjustment::Compute({1920, 1080}, {1080, 1920}, 5);
  EXPECT_EQ(wide.match, 1);
  EXPECT_FLOAT_EQ(wide.orthographicSize, 5);

  // 540 / 960 is exactly the reference's 0.5625, so a tie is treated like a wide screen.
  const CanvasAdjustment same = CanvasAdjustment::Compute({540, 960}, {1080, 1920}, 5);
  EXPECT_EQ(same.match, 1);
  EXPECT_FLOAT_EQ(same.orthographicSize, 5);
}

TEST(CanvasAdjustmentTest, TheReportedSizeIsTwoPositiveIntegers) {
  EXPECT_EQ(CanvasAdjustment::ParseSize("1080_2340")->height, 2340);
  // Parts after the second are ignored, not refused.
  EXPECT_EQ(CanvasAdjustment::ParseSize("1080_2340_extra")->width, 1080);
  // The rows cover missing parts, zero and negative numbers, letters, a wrong separator, and a
  // width too large for a 32-bit integer.
  for (const char* bad :
       {"", "1080", "1080_", "_2340", "0_100", "-5_100", "a_b", "1080x2340", "99999999999_1"})
    EXPECT_FALSE(CanvasAdjustment::ParseSize(bad)) << bad;
}

class CanvasGlueTest : public HostBridgeTest {
 protected:
  // The receiver's width and height are the reference size, 0.5625, while the screen is narrower
  // at 0.45. An adjustment to this screen therefore changes both the match value and the view
  // size.
  CanvasGlueTest() {
    receiver = CreateReceiver();
    receiver->width = 1080;
    receiver->height = 1920;
    engine::Screen::ReportSize(1080, 2400);
  }
  static engine::Camera* OrthographicCamera(float size) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // The projection must be set explicitly, because the adjustment skips perspective cameras.
    camera->SetProjection(engine::Projection::Orthographic);
    camera->SetOrthographicSize(size);
    return camera;
  }
  static engine::CanvasScaler* ScaledCanvas(float match) {
    engine::GameObject* o = engine::GameObject::Create("Canvas");
    o->AddComponent<engine::Canvas>();
    auto* scaler = o->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = match;
    return scaler;
  }
  ClientIdeMessage* receiver;
};

TEST_F(CanvasGlueTest, TheHostsSizeSetsEveryScalerAndTheCamera) {
  engine::Camera* camera = OrthographicCamera(5);
  engine::CanvasScaler* a = ScaledCanvas(0.5f);
  engine::CanvasScaler* b = ScaledCanvas(1);
  RunFrames();  // the receiver starts and records the scene's camera size
  ASSERT_FLOAT_EQ(ClientIdeMessage::OldorthographicSize, 5);

  Answer("AdjustCanvasScalers", "1080_2400");
  RunFrames();
  EXPECT_EQ(a->matchWidthOrHeight, 0);
  EXPECT_EQ(b->matchWidthOrHeight, 0);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.25f);

  // The size returns to 5 instead of staying at 6.25, which shows that scaling starts from the
  // recorded size and not from the camera's current one. Repeated answers therefore do not add up.
  Answer("AdjustCanvasScalers", "1920_1080");
  RunFrames();
  EXPECT_EQ(a->matchWidthOrHeight, 1);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);

  Answer("AdjustCanvasScalers", "garbage");
  RunFrames();
  EXPECT_EQ(a->matchWidthOrHeight, 1);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
}

TEST_F(CanvasGlueTest, ScreensOutsideOneToFourEitherWayAreRefused) {
  engine::Camera* camera = OrthographicCamera(5);
  engine::CanvasScaler* scaler = ScaledCanvas(0.5f);
  RunFrames();
  struct Case {
    int screenWidth, screenHeight;  // the screen's own size, used when info is empty
    std::string info;
    bool adjusted;
    float match, size;
  };
  // The limits are inclusive: 1000 x 4000 is exactly 1:4 and is accepted. An empty text falls back
  // to the screen's own size, which must pass the same limits.
  const std::vector<Case> cases = {
      {1080, 2400, "1_100000", false, 0.5f, 5},
      {1080, 2400, "100000_1", false, 0.5f, 5},
      {1080, 2400, "1000_5001", false, 0.5f, 5},
      {1080, 2400, "5001_1000", false, 0.5f, 5},
      {1, 100000, "", false, 0.5f, 5},
      {1080, 2400, "1000_4000", true, 0, 11.25f},  // 0.5625 × 5 / 0.25
      {1080, 2400, "4000_1000", true, 1, 5},
      {1000, 4000, "", true, 0, 11.25f},
  };
  for (const Case& c : cases) {
    // Rows share one camera and scaler, so both are reset each time. A match of 0.5 is neither of
    // the values an adjustment writes, so a refused row shows up as untouched.
    camera->SetOrthographicSize(5);
    scaler->matchWidthOrHeight = 0.5f;
    engine::Screen::ReportSize(c.screenWidth, c.screenHeight);
    log.clear();
    // Calling the receiver directly skips the message queue, so no frame is needed before the
    // checks.
    receiver->AdjustCanvasScalers(c.info);
    const std::string shown = c.info.empty() ? "the screen" : c.info;
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size) << shown;
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << shown;
    // Checked both ways: a refusal must be logged, and an accepted size must not log one.
    EXPECT_EQ(Logged("outside the aspect ratios 1:4 to 4:1"), !c.adjusted) << shown;
  }
}

TEST_F(CanvasGlueTest, EverySceneLoadRecordsTheCameraAndAdjustsToTheScreen) {
  RunFrames();  // the receiver starts listening
  engine::Camera* camera = nullptr;
  engine::CanvasScaler* scaler = nullptr;
  // The builder fills these locals by reference when the scene loads, so the load must finish
  // while this test body is still running.
  engine::SceneManager::Register("CanvasGlueScene", -1, [&] {
    camera = OrthographicCamera(4);
    scaler = ScaledCanvas(1);
  });
  engine::SceneManager::Load("CanvasGlueScene");
  RunFrames();

  // The record holds 4 and not the adjusted 5, so the camera's size is taken before the adjustment
  // changes it.
  EXPECT_FLOAT_EQ(ClientIdeMessage::OldorthographicSize, 4);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);  // 0.5625 × 4 / 0.45
  EXPECT_EQ(scaler->matchWidthOrHeight, 0);
}

TEST_F(CanvasGlueTest, APerspectiveCameraIsLeftAlone) {
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  // The camera keeps its default projection, and the size is set only so that an unwanted write
  // would show. The canvas scaler is still adjusted, so skipping the camera does not stop the
  // rest.
  camera->SetOrthographicSize(5);
  engine::CanvasScaler* scaler = ScaledCanvas(1);
  RunFrames();
  Answer("AdjustCanvasScalers", "1080_2400");
  RunFrames();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
  EXPECT_EQ(scaler->matchWidthOrHeight, 0);
}

}  // namespace
}  // namespace hosttest
