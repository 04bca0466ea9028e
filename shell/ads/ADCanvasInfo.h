#pragma once
// The native ad card: texts, one media group chosen by the creative type (big image, video
// frame, small image or three images), an action button, a download button and a close
// button whose hit area, position and visibility come from the record's config. It sits on the
// card's own canvas, which it sets up for the screen's orientation when it starts. Reports
// "reportAdShow", "reportAdClick", "reportAdclose" and "startDownload" with the ad's id.
#include <vector>

#include "shell/ads/NativeAdView.h"

class ADCanvasInfo : public NativeAdView {
 public:
  ADCanvasInfo();

  // Set by the view's builder.
  engine::Ref<engine::GameObject> NativeAd;  // the card; hidden by a close, not by a reset
  engine::Ref<engine::GameObject> AdImageGroup;
  engine::Ref<engine::UiImage> AdImage;
  engine::Ref<engine::GameObject> AdTextGroup;
  engine::Ref<engine::GameObject> AdSmallGroup;
  engine::Ref<engine::UiImage> AdSmallImage;
  engine::Ref<engine::UiImage> AdThreeGroup;  // the group's own image
  std::vector<engine::Ref<engine::UiImage>> AdThreeImages;
  engine::Ref<engine::GameObject> AdVideoGroup;
  engine::Ref<engine::UiImage> Advideo;
  engine::Ref<engine::UiImage> AdCloseBtn;  // the close button's hit area
  engine::Ref<engine::GameObject> AdCloseIcon;
  engine::Ref<engine::GameObject> AdBtn;
  engine::Ref<engine::UiLabel> AdBtnText;
  engine::Ref<engine::UiLabel> AdSourceText;
  engine::Ref<engine::UiLabel> AdTitle;

  void showNativeAD(const QVXNaviteAdData& adInfo) override;
  void infoNative() override;
  const char* TypeName() const override { return "ADCanvasInfo"; }

 protected:
  void OnStart() override;
  engine::GameObject* ClosedRoot() const override { return NativeAd.Get(); }

 private:
  MediaSlots Media() const;
};
