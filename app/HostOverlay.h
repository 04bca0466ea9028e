#pragma once
// What the desktop host shows of the native host's own views, drawn over the game on a canvas
// of its own that takes no pointer: alerts and toasts as a toast pill near the bottom, a native
// ad placement as a box labelled "Ad" (with the placement's name: "Ad · home") where a banner
// would sit, and an interstitial as an "Ad" card in the middle that a tap closes. Each goes
// away by itself after its time (real seconds, at most a second for the interstitial), so it
// never holds the game or hides its buttons for long. One per run, kept across scene loads.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiLabel.h"

class HostOverlay : public engine::Behaviour {
 public:
  static constexpr float ToastSeconds = 2.5f;
  static constexpr float BannerSeconds = 2.5f;
  static constexpr float InterstitialSeconds = 1.0f;

  // Builds the overlay's canvas under a new persistent object and returns its script.
  static HostOverlay* Create();

  void ShowToast(const std::string& text);
  // An "ADShowNative"-like placement with its code.
  void ShowBanner(const std::string& command, const std::string& code);
  void ShowInterstitial(const std::string& command);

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
  Slot toast_, banner_, interstitial_;
};
