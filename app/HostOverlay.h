#pragma once
// What the desktop host shows of the native host's own views, drawn over the game on a canvas
// of its own that takes no pointer: alerts and toasts as a toast pill near the bottom, a native
// ad placement as a box labelled "Ad" (with the placement's name: "Ad · home") where a banner
// would sit, and an interstitial as an "Ad" card in the middle that a tap closes. Each goes
// away by itself after its time (real seconds, at most a second for the interstitial), so it
// never holds the game or hides its buttons for long. One per run, kept across scene loads.
//
// A rewarded video is the one view that takes the pointer: a dark screen over everything with
// a title, the video's picture, a bar and a countdown of whole seconds, and a skip button, which is
// selected (and kept selected while it plays) so that Return, Space or the pad's submit skips
// too. Played to the end it answers
// watched (true); skipped it answers false. It runs on real time, so a paused game does not
// hold it, and the game stands while it plays (a GameTimeScale hold, let go when it ends). A
// second request while one plays takes over the answer; the first is not answered.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "foundation/GameTimeScale.h"

class HostOverlay : public engine::Behaviour {
 public:
  static constexpr float ToastSeconds = 2.5f;
  static constexpr float BannerSeconds = 2.5f;
  static constexpr float InterstitialSeconds = 1.0f;
  static constexpr float VideoSeconds = 5.0f;

  // Builds the overlay's canvas under a new persistent object and returns its script.
  static HostOverlay* Create();

  void ShowToast(const std::string& text);
  // An "ADShowNative"-like placement with its code.
  void ShowBanner(const std::string& command, const std::string& code);
  void ShowInterstitial(const std::string& command);
  // Plays the stand-in of the rewarded video `tag` under a title for the player (the tag, the
  // game's own name for the reward, is not shown); `answer` gets whether it was watched.
  void PlayVideo(const std::string& tag, std::function<void(bool watched)> answer);
  // Ends the playing video as skipped (the skip button).
  void SkipVideo();
  bool VideoShown() const;
  // The countdown caption ("Reward in 3 s") and the title; empty when no video plays.
  std::string VideoCountdown() const;
  std::string VideoTitle() const;
  engine::UiButton* VideoSkipButton() const { return video_.skip.Get(); }
  // The banner strip sits at the bottom edge, or at the top one (to keep clear of an ad there).
  void SetBannerAtTop(bool top);

  // The label of a placement code ("106" -> "home"); "" for an unknown one.
  static std::string PlacementName(const std::string& code);
  const std::string& ToastText() const;
  const std::string& BannerText() const;
  bool ToastShown() const;
  bool BannerShown() const;
  bool InterstitialShown() const;
  const char* TypeName() const override { return "HostOverlay"; }

 protected:
  void OnUpdate() override;

 private:
  struct Slot {
    engine::Ref<engine::AlphaGroup> group;
    engine::Ref<engine::UiLabel> label;
    float hideAt = 0;  // engine::Time::UnscaledTime
  };
  void Show(Slot& slot, const std::string& text, float seconds);
  void EndVideo(bool watched);
  void BuildVideo(engine::Transform* root);
  Slot toast_, banner_, interstitial_;
  struct Video {
    engine::Ref<engine::AlphaGroup> group;
    engine::Ref<engine::UiLabel> title, countdown;
    engine::Ref<engine::UiImage> bar;
    engine::Ref<engine::UiButton> skip;
    std::function<void(bool)> answer;
    float endAt = 0;           // engine::Time::UnscaledTime
    GameTimeScale::Hold hold;  // the game stands while a video plays
  } video_;
};
