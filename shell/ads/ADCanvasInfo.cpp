/*
 * Shows a host ad record as a card. At start it fits its canvas to the screen's orientation; each
 * record then resets the contents, fills texts, close button and media, and shows the card before
 * the report goes out.
 */
#include "shell/ads/ADCanvasInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "host/HostText.h"

namespace {

void SetText(const engine::Ref<engine::UiLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

ADCanvasInfo::ADCanvasInfo()
    : NativeAdView({"reportAdShow", "reportAdClick", "reportAdclose", "startDownload"}) {}

void ADCanvasInfo::OnStart() {
  auto* scaler = Owner().GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  // A square screen counts as portrait because the test is strict. 1920 by 1080 is wide, so it
  // gets the 1024 by 576 reference and match 1.
  const bool wide = engine::Screen::Width() > engine::Screen::Height();
  scaler->matchWidthOrHeight = wide ? 1.f : 0.f;
  scaler->referenceResolution = wide ? engine::Vec2(1024, 576) : engine::Vec2(576, 1024);
}

NativeAdView::MediaSlots ADCanvasInfo::Media() const {
  return {AdImageGroup.Get(), AdImage.Get(),  AdSmallGroup.Get(), AdSmallImage.Get(),
          AdThreeGroup.Get(), &AdThreeImages, AdVideoGroup.Get(), Advideo.Get()};
}

void ADCanvasInfo::infoNative() {
  ResetMedia(Media());
  ResetCommon();
  SetText(AdSourceText, "");
  SetText(AdBtnText, "");
  SetText(AdTitle, "");
}

void ADCanvasInfo::showNativeAD(const QVXNaviteAdData& adInfo) {
  infoNative();
  engine::Log::Info("=================>>>>>>>>>>>" + HostText::Excerpt(adInfo.ToJson()));
  const QVXNaviteAdItem* item = adInfo.First();
  // Tested before the missing item, so a record with another code ends quietly and the warning is
  // kept for a valid code without an ad.
  if (adInfo.code != QVXNaviteAdData::ValidCode) return;
  if (!item) {
    engine::Log::Warning("native ad record with code 200 but no ad: nothing shown");
    return;
  }
  SetText(AdSourceText, item->source);
  SetText(AdBtnText, item->clickBtnTxt);
  SetText(AdTitle, item->title);
  engine::Log::Info("============>希纳是" + adInfo.ConfigJson());
  ApplyConfig(adInfo.config, AdCloseBtn.Get());
  // True fills the group's own image as well as the separate entries of a three-image ad.
  if (!ShowMedia(Media(), *item, true)) return;
  if (NativeAd) NativeAd->SetActive(true);
  ReportShow(*item);
}
