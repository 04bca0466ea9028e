#pragma once
// The icon ad view: either a mini icon (the record's icon.type 2: one picture and a close
// button) or a small card with the card's texts, media and close button, placed against the
// screen edge the record names (NativeAdPlacement). Reports "icon_reportAdShow",
// "icon_reportAdClick", "icon_reportAdclose" and "icon_startDownload" with the ad's id.
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"
#include "shell/ads/NativeAdView.h"

class ADCanvasIconInfo : public NativeAdView {
 public:
  static constexpr int MiniIconType = 2;

  ADCanvasIconInfo();

  // Set by the view's builder.
  engine::Ref<engine::GameObject> Icon_NativeGroup;  // the whole view
  engine::Ref<engine::UiRect> Icon_miniAD;
  engine::Ref<engine::UiImage> Icon_miniAdImage;
  engine::Ref<engine::UiImage> Icon_miniAdCloseBtn;
  engine::Ref<engine::GameObject> Icon_miniAdCloseIcon;
  engine::Ref<engine::UiRect> Icon_NativeAd;  // the small card
  engine::Ref<engine::GameObject> Icon_AdImageGroup;
  engine::Ref<engine::UiImage> Icon_AdImage;
  engine::Ref<engine::GameObject> Icon_AdTextGroup;
  engine::Ref<engine::GameObject> Icon_AdSmallGroup;
  engine::Ref<engine::UiImage> Icon_AdSmallImage;
  engine::Ref<engine::UiImage> Icon_AdThreeGroup;  // the group's own image
  std::vector<engine::Ref<engine::UiImage>> Icon_AdThreeImages;
  engine::Ref<engine::GameObject> Icon_AdVideoGroup;
  engine::Ref<engine::UiImage> Icon_Advideo;
  engine::Ref<engine::UiImage> Icon_AdCloseBtn;
  engine::Ref<engine::GameObject> Icon_AdCloseIcon;
  engine::Ref<engine::UiLabel> Icon_AdSourceText;
  engine::Ref<engine::UiLabel> Icon_AdTitle;

  void showNativeAD(const QVXNaviteAdData& adInfo) override;
  void infoNative() override;
  // Shows the whole view exactly when `type` is "true".
  void setIconShow(const std::string& type);
  // Anchors and places `source` against the edges `adIcon` names.
  void positionAssay(engine::UiRect* source, const QVXIconAd& adIcon) const;
  const char* TypeName() const override { return "ADCanvasIconInfo"; }

 protected:
  engine::GameObject* ClosedRoot() const override { return Icon_NativeGroup.Get(); }

 private:
  MediaSlots Media() const;
  // The size of the canvas the view is drawn on, canvas units.
  engine::Vec2 CanvasSize() const;
};
