#include "app/HostOverlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace {

TEST(HostOverlayTest, PlaceholdersAreLabelledAndGoAwayByThemselves) {
  engine::Runtime runtime;
  HostOverlay* overlay = HostOverlay::Create();
  overlay->ShowBanner("ADShowNative", "106");
  overlay->ShowToast("金币 +100");
  overlay->ShowInterstitial("TestADInterstitial");
  EXPECT_NE(overlay->BannerText().find("AD 106 · home"), std::string::npos);
  EXPECT_EQ(overlay->ToastText(), "金币 +100");
  EXPECT_EQ(HostOverlay::PlacementName("999"), "");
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

namespace {

// The stand-in rewarded video: a countdown of whole seconds, watched at its end, not watched
// when skipped by its button; the skip button holds the selection while it plays.
TEST(HostOverlayTest, AVideoCountsDownAndAnswersWatchedAtItsEndOrNotWhenSkipped) {
  engine::Runtime runtime;
  engine::UiSystem ui;
  ui.SetReadsInput(false);
  runtime.AddSystem(&ui);
  HostOverlay* overlay = HostOverlay::Create();
  auto run = [&](double seconds) {
    for (int i = 0; i < seconds * 60; ++i) runtime.Frame(1.0 / 60);
  };
  std::vector<bool> answers;
  auto answer = [&answers](bool watched) { answers.push_back(watched); };

  overlay->PlayVideo("unLock", answer);
  run(0.5);
  EXPECT_TRUE(overlay->VideoShown());
  EXPECT_NE(overlay->VideoCountdown().find("5"), std::string::npos) << overlay->VideoCountdown();
  EXPECT_EQ(ui.Selected(), overlay->VideoSkipButton());
  ui.ClearSelection();  // a move toward the screens below
  run(0.1);
  EXPECT_EQ(ui.Selected(), overlay->VideoSkipButton()) << "kept while the video plays";
  run(2.9);
  EXPECT_NE(overlay->VideoCountdown().find("2"), std::string::npos) << overlay->VideoCountdown();
  EXPECT_TRUE(answers.empty());
  run(1.6);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(overlay->VideoShown());

  overlay->PlayVideo("Coins", answer);
  run(1.0);
  overlay->VideoSkipButton()->Click();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_FALSE(overlay->VideoShown());
  run(5.0);
  EXPECT_EQ(answers.size(), 2u) << "a skipped video answers once";
}

}  // namespace
