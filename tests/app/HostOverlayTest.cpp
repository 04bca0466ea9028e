#include "app/HostOverlay.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace {

TEST(HostOverlayTest, PlaceholdersAreLabelledAndGoAwayByThemselves) {
  engine::Runtime runtime;
  HostOverlay* overlay = HostOverlay::Create();
  overlay->ShowBanner("ADShowNative", "106");
  overlay->ShowToast("金币 +100");
  overlay->ShowInterstitial("TestADInterstitial");
  EXPECT_EQ(overlay->BannerText(), "Ad · home") << "an ad, with no command names";
  EXPECT_EQ(overlay->ToastText(), "金币 +100");
  EXPECT_EQ(HostOverlay::PlacementName("999"), "");
  auto run = [&](double seconds) {
    for (int i = 0; i < seconds * 60; ++i) runtime.Frame(1.0 / 60);
  };
  run(0.9);
  EXPECT_TRUE(overlay->InterstitialShown());
  run(0.2);
  EXPECT_FALSE(overlay->InterstitialShown()) << "never over the buttons for more than a second";
  EXPECT_TRUE(overlay->BannerShown());
  run(1.5);
  EXPECT_FALSE(overlay->BannerShown());
  EXPECT_FALSE(overlay->ToastShown());
}

TEST(HostOverlayTest, ATapClosesTheInterstitial) {
  engine::Runtime runtime;
  engine::InputSystem input;
  runtime.AddSystem(&input);
  HostOverlay* overlay = HostOverlay::Create();
  overlay->ShowInterstitial("TestADInterstitial");
  runtime.Frame(1.0 / 60);
  ASSERT_TRUE(overlay->InterstitialShown());
  engine::Input::Feed({.kind = engine::InputEvent::Kind::PointerDown, .name = "", .id = 0});
  runtime.Frame(1.0 / 60);
  EXPECT_FALSE(overlay->InterstitialShown());
  engine::Input::Feed({.kind = engine::InputEvent::Kind::PointerUp, .name = "", .id = 0});
  runtime.Frame(1.0 / 60);
  engine::Input::Reset();
}

}  // namespace
