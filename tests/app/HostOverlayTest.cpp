/*
 * Shows a banner, a toast and an interstitial together, then runs frames to check when they go.
 * The interstitial must end between 1.4 and 1.6 s, the banner between 1.6 and 2.6 s.
 */
#include "app/HostOverlay.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace {

TEST(HostOverlayTest, PlaceholdersAreLabelledAndGoAwayByThemselves) {
  engine::Runtime runtime;
  HostOverlay* overlay = HostOverlay::Create();
  overlay->ShowBanner("ADShowNative", "106");
  overlay->ShowToast("金币 +100");
  overlay->ShowInterstitial("TestADInterstitial");
  EXPECT_NE(overlay->BannerText().find("AD 106 · home"), std::string::npos);
  EXPECT_EQ(overlay->ToastText(), "金币 +100");
  // An unknown placement code gives an empty name.
  EXPECT_EQ(HostOverlay::PlacementName("999"), "");
  // Runs 60 frames for each second asked.
  auto run = [&](double seconds) {
    for (int i = 0; i < seconds * 60; ++i) runtime.Frame(1.0 / 60);
  };
  run(1.4);
  EXPECT_TRUE(overlay->InterstitialShown());
  run(0.2);
  EXPECT_FALSE(overlay->InterstitialShown());
  EXPECT_TRUE(overlay->BannerShown());
  run(1.0);
  EXPECT_FALSE(overlay->BannerShown());
  EXPECT_FALSE(overlay->ToastShown());
}

}  // namespace
