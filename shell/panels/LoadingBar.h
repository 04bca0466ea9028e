#pragma once
// The loading screens' shared parts and timing (StartPanel, LoadPanel): a full-screen
// background that shows the host's picture, a bar with its fill and a caption. The bar waits
// 0.2 s of real time, then fades in its caption and fill over 1 s while it fills to 0.6 and
// then to 1.0 over loadSpeed seconds each (scaled time): 3.2 s with the default speed.
//
// The picture comes through PictureRequest, which gives up on a silent host after 2 s.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "host/HostPicture.h"

class LoadingBar {
 public:
  static constexpr float StartDelaySeconds = 0.2f;  // real time
  static constexpr float FadeSeconds = 1.0f;
  static constexpr float FirstStop = 0.6f;

  engine::Ref<engine::UiSlider> slider;
  engine::Ref<engine::UiImage> bgImg;
  engine::Ref<engine::UiImage> fillImg;
  engine::Ref<engine::UiLabel> loadText;
  float loadSpeed = 1.0f;  // seconds of each of the two bar steps

  // Bar at 0 and hidden, black background, fill and caption white and transparent.
  void Reset();
  // The picture (white background) or, without one, the black background.
  void ShowPicture(const HostPictureRef& picture);
  // Runs the bar on `owner` and calls `done` once it is full.
  void Run(engine::Behaviour& owner, std::function<void()> done);
};
