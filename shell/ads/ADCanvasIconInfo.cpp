/*
 * Turns a host ad record into a visible icon ad. showNativeAD clears the view, writes the texts,
 * places both rectangles, then fills and shows one of them by the record's icon type. The root
 * group is switched on near the end and the show is reported last, so a record refused on the way
 * sends no report. A close in the base class comes back here through infoNative.
 */
#include "shell/ads/ADCanvasIconInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "host/HostText.h"
#include "shell/ads/NativeAdPlacement.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

ADCanvasIconInfo::ADCanvasIconInfo()
    : NativeAdView({"icon_reportAdShow", "icon_reportAdClick", "icon_reportAdclose",
                    "icon_startDownload"}) {}

NativeAdView::MediaSlots ADCanvasIconInfo::Media() const {
  return {Icon_AdImageGroup.Get(), Icon_AdImage.Get(),      Icon_AdSmallGroup.Get(),
          Icon_AdSmallImage.Get(), Icon_AdThreeGroup.Get(), &Icon_AdThreeImages,
          Icon_AdVideoGroup.Get(), Icon_Advideo.Get()};
}

// Leaves the root group's own state and adId alone. ResetCommon also makes pictures still loading
// for the previous ad stale.
void ADCanvasIconInfo::infoNative() {
  Show(Icon_miniAD ? &Icon_miniAD->Owner() : nullptr, false);
  if (Icon_miniAdImage) Icon_miniAdImage->sprite = nullptr;
  Show(Icon_NativeAd ? &Icon_NativeAd->Owner() : nullptr, false);
  ResetMedia(Media());
  ResetCommon();
  if (Icon_AdSourceText) Icon_AdSourceText->SetText("");
  if (Icon_AdTitle) Icon_AdTitle->SetText("");
}

// Any other text, even "True", hides the view. The contents are kept, so a later "true" brings the
// same ad back.
void ADCanvasIconInfo::setIconShow(const std::string& type) {
  Show(Icon_NativeGroup.Get(), type == "true");
}

engine::Vec2 ADCanvasIconInfo::CanvasSize() const {
  const engine::Vec2 screen(static_cast<float>(engine::Screen::Width()),
                            static_cast<float>(engine::Screen::Height()));
  const auto* scaler = Owner().GetComponent<engine::CanvasScaler>();
  const float factor = scaler ? scaler->ScaleFactor(screen) : 1.f;
  // Screen pixels become canvas units: 1152 by 2048 at factor 2 gives 576 by 1024. A missing
  // scaler or a factor of 0 or less keeps the pixels.
  return factor > 0 ? screen / factor : screen;
}

void ADCanvasIconInfo::positionAssay(engine::UiRect* source, const QVXIconAd& adIcon) const {
  if (!source) return;
  const NativeAdPlacement placed =
      NativeAdPlacement::Compute(source->sizeDelta, adIcon, CanvasSize());
  // A 100 wide ad at "right" with margin 20 gets anchor x 1 and position x -70, if the canvas has
  // room.
  source->SetAnchors(placed.anchor, placed.anchor);
  source->anchoredPosition = placed.position;
}

void ADCanvasIconInfo::showNativeAD(const QVXNaviteAdData& adInfo) {
  infoNative();
  if (adInfo.code != QVXNaviteAdData::ValidCode) return;
  const QVXNaviteAdItem* item = adInfo.First();
  if (!item) {
    engine::Log::Warning("native icon ad record with code 200 but no ad: nothing shown");
    return;
  }
  if (Icon_AdSourceText) Icon_AdSourceText->SetText(item->source);
  if (Icon_AdTitle) Icon_AdTitle->SetText(item->title);
  positionAssay(Icon_NativeAd.Get(), adInfo.icon);
  positionAssay(Icon_miniAD.Get(), adInfo.icon);
  engine::Log::Info("=================>>>>>>>>>>>" + HostText::Excerpt(adInfo.ToJson()));
  if (adInfo.icon.type == MiniIconType) {
    ApplyConfig(adInfo.config, Icon_miniAdCloseBtn.Get());
    // The item's own icon is preferred; the first picture of the list stands in when it is empty.
    const std::string url = !item->icon.empty()
                                ? item->icon
                                : (item->imgUrlList.empty() ? "" : item->imgUrlList.front());
    DonwoladPic(url, Icon_miniAdImage.Get());
    Show(Icon_miniAD ? &Icon_miniAD->Owner() : nullptr, true);
  } else {
    ApplyConfig(adInfo.config, Icon_AdCloseBtn.Get());
    // On false neither the card nor the root is switched on here, and nothing is reported.
    if (!ShowMedia(Media(), *item, false)) return;
    Show(Icon_NativeAd ? &Icon_NativeAd->Owner() : nullptr, true);
  }
  Show(Icon_NativeGroup.Get(), true);
  ReportShow(*item);
}
