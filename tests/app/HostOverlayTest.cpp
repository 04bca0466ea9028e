/*
 * Drives the host overlay's placeholders (banner, toast, interstitial, rewarded video) by stepping
 * a local engine runtime in sixtieths of a second, so no real time passes. Each case creates its
 * runtime first, adds the systems it needs, then creates the overlay and checks it between frames.
 * The expected values therefore depend on the total time stepped since a placeholder was shown,
 * not on one wait alone.
 */
#include "app/HostOverlay.h"

#include "foundation/GameTimeScale.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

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
  // A fractional frame count rounds up, since the loop runs while i is below seconds * 60: 0.9 s
  // gives 54 frames.
  auto run = [&](double seconds) {
    for (int i = 0; i < seconds * 60; ++i) runtime.Frame(1.0 / 60);
  };
  // The two waits bracket the interstitial's end: still up at 0.9 s, gone by 1.1 s.
  run(0.9);
  EXPECT_TRUE(overlay->InterstitialShown());
  run(0.2);
  EXPECT_FALSE(overlay->InterstitialShown()) << "never over the buttons for more than a second";
  EXPECT_TRUE(overlay->BannerShown());
  // Brings the total to 2.6 s, by when the banner and toast must have gone too.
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
  // Fed events are seen by the next frame, so the press needs a Frame call before the check.
  engine::Input::Feed({.kind = engine::InputEvent::Kind::PointerDown, .name = "", .id = 0});
  runtime.Frame(1.0 / 60);
  EXPECT_FALSE(overlay->InterstitialShown());
  engine::Input::Feed({.kind = engine::InputEvent::Kind::PointerUp, .name = "", .id = 0});
  runtime.Frame(1.0 / 60);
  // Input is fed through static calls, so it is reset here rather than left to the next test.
  engine::Input::Reset();
}

}  // namespace

namespace {

// The stand-in rewarded video: a countdown of whole seconds, watched at its end, not watched
// when skipped by its button; the skip button holds the selection while it plays; its title
// is the player's, not the reward tag.
TEST(HostOverlayTest, AVideoCountsDownAndAnswersWatchedAtItsEndOrNotWhenSkipped) {
  engine::Runtime runtime;
  engine::UiSystem ui;
  ui.SetReadsInput(false);
  runtime.AddSystem(&ui);
  HostOverlay* overlay = HostOverlay::Create();
  auto run = [&](double seconds) {
    for (int i = 0; i < seconds * 60; ++i) runtime.Frame(1.0 / 60);
  };
  // Shared by both videos: the second one's answer is appended after the first one's true.
  std::vector<bool> answers;
  auto answer = [&answers](bool watched) { answers.push_back(watched); };

  overlay->PlayVideo("unLock", answer);
  run(0.5);
  EXPECT_TRUE(overlay->VideoShown());
  EXPECT_FALSE(GameTimeScale::Running()) << "the game stands while the video plays";
  EXPECT_NE(overlay->VideoCountdown().find("5"), std::string::npos) << overlay->VideoCountdown();
  EXPECT_EQ(ui.Selected(), overlay->VideoSkipButton());
  const std::string title = overlay->VideoTitle();
  EXPECT_FALSE(title.empty());
  EXPECT_EQ(title.find("unLock"), std::string::npos) << "the reward tag is the game's, not a title";
  ui.ClearSelection();  // a move toward the screens below
  run(0.1);
  EXPECT_EQ(ui.Selected(), overlay->VideoSkipButton()) << "kept while the video plays";
  // Now 3.5 s in. The countdown reads as time left rounded up: 4.5 s left showed 5, and 1.5 s left
  // shows 2.
  run(2.9);
  EXPECT_NE(overlay->VideoCountdown().find("2"), std::string::npos) << overlay->VideoCountdown();
  EXPECT_TRUE(answers.empty());
  run(1.6);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(overlay->VideoShown());
  EXPECT_TRUE(GameTimeScale::Running());

  overlay->PlayVideo("Coins", answer);
  run(1.0);
  // No frame runs before the checks, so the skip must answer, hide the video and restart time
  // within the click itself.
  overlay->VideoSkipButton()->Click();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_FALSE(overlay->VideoShown());
  EXPECT_TRUE(GameTimeScale::Running()) << "a skipped video lets time run too";
  // Runs to 6 s after the start, past the video's full length, so a countdown left running would
  // add a third answer.
  run(5.0);
  EXPECT_EQ(answers.size(), 2u) << "a skipped video answers once";
}

}  // namespace
