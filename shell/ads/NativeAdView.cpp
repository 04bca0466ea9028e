/*
 * Carries an ad from record to screen for the derived views and reports what the user does with
 * it. A derived view resets, applies the config, shows the media and then calls ReportShow, which
 * stores the id that later reports send. Pictures arrive through callbacks after the view may have
 * moved on, so each download remembers the generation it began in and every reset starts a new
 * one.
 */
#include "shell/ads/NativeAdView.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/PictureDownloader.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSprite.h"
#include "host/ClientIdeSystem.h"
#include "host/HostText.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void ClearPicture(engine::UiImage* image) {
  if (image) image->sprite = nullptr;
}

// The last part of the address's path, for the log.
std::string PictureName(const std::string& path) {
  // The query goes first because it may hold a slash itself: "pics/a.png?from=x/y" gives "a.png".
  const std::string noQuery = path.substr(0, path.find_first_of("?#"));
  // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole text is kept.
  return noQuery.substr(noQuery.find_last_of('/') + 1);
}

}  // namespace

// Each listed code has a twin 100 higher with the same media, such as 7 and 107. Other codes, such
// as 5, give TextsOnly, which ShowMedia accepts as success.
NativeAdMedia NativeAdView::MediaOf(int creativeType) {
  switch (creativeType) {
    case 2:
    case 3:
    case 4:
    case 102:
    case 103:
    case 104:
      return NativeAdMedia::BigImage;
    case 6:
    case 9:
    case 106:
    case 109:
      return NativeAdMedia::VideoFrame;
    case 7:
    case 107:
      return NativeAdMedia::SmallImage;
    case 8:
    case 108:
      return NativeAdMedia::ThreeImages;
    default:
      return NativeAdMedia::TextsOnly;
  }
}

void NativeAdView::Report(const char* command) const {
  ClientIdeSystem::Control(command, adId);
}

void NativeAdView::ReportShow(const QVXNaviteAdItem& item) {
  // Must precede Report, which sends whatever adId holds.
  adId = item.adId;
  Report(commands_.show);
}

void NativeAdView::onNativeClose() {
  engine::Log::Info("关闭广告");
  // The views' resets leave adId in place, so the report after the close still names the closed
  // ad.
  onCallNativeClose();
  Report(commands_.close);
}

void NativeAdView::onCallNativeClose() {
  if (engine::GameObject* root = ClosedRoot()) root->SetActive(false);
  infoNative();
}

void NativeAdView::clickNativeBtn() {
  engine::Log::Info("点击广告");
  // An empty id means no ad has been reported as shown yet, so there is nothing to attribute the
  // tap to.
  if (!adId.empty()) Report(commands_.click);
}

void NativeAdView::onNativeDownload() {
  engine::Log::Info("点击下载按钮");
  if (!adId.empty()) Report(commands_.download);
}

void NativeAdView::clickNativeCloseBg() {
  engine::Log::Info("点击关闭");
  // This tap never closes the ad: it is an ad click when the config allows it and otherwise does
  // nothing.
  if (AdCloseIconBtn) clickNativeBtn();
}

void NativeAdView::clickNativeTextGroup() {
  engine::Log::Info("点击文字");
  if (AdTextGroupBtn) clickNativeBtn();
}

void NativeAdView::Func() {
  engine::Log::Info("native ad video frame: no video player, the frame stays a picture");
}

void NativeAdView::ApplyConfig(const QVXADConfig& config, engine::UiImage* closeButton) {
  // Set before the null test, so a view without a close button still follows the record's tap
  // rules.
  AdTextGroupBtn = config.isTextBtn;
  AdCloseIconBtn = config.closeBgBtn;
  if (!closeButton) return;
  engine::UiRect* rect = closeButton->Owner().GetComponent<engine::UiRect>();
  if (rect) {
    rect->sizeDelta = {static_cast<float>(config.closeBtnWidth),
                       static_cast<float>(config.closeBtnHeight)};
    // Y changes sign because canvas y grows upwards: a closePosY of 30 puts the button 30 units
    // below its anchor.
    rect->anchoredPosition = {static_cast<float>(config.closePosX),
                              -static_cast<float>(config.closePosY)};
  }
  closeButton->color = config.isTest ? TestCloseColour : CloseColour;
}

void NativeAdView::ResetCommon() {
  // Downloads compare this number for equality only, so any change makes the older ones stale.
  ++generation_;
  AdTextGroupBtn = AdCloseIconBtn = false;
}

void NativeAdView::ResetMedia(const MediaSlots& s) {
  for (engine::GameObject* group :
       {s.imageGroup, s.smallGroup, s.threeGroup ? &s.threeGroup->Owner() : nullptr, s.videoGroup})
    Show(group, false);
  for (engine::UiImage* image : {s.video, s.image, s.smallImage, s.threeGroup}) ClearPicture(image);
  if (s.threeImages)
    for (const engine::Ref<engine::UiImage>& image : *s.threeImages) ClearPicture(image.Get());
}

// Relies on an earlier ResetMedia: it switches on one group at most and hides none.
bool NativeAdView::ShowMedia(const MediaSlots& s, const QVXNaviteAdItem& item, bool allThree) {
  const std::string url = item.imgUrlList.empty() ? "" : item.imgUrlList.front();
  switch (MediaOf(item.creativeType)) {
    case NativeAdMedia::BigImage:
      if (url.empty()) return false;
      DonwoladPic(url, s.image);
      Show(s.imageGroup, true);
      return true;
    case NativeAdMedia::VideoFrame:
      if (url.empty()) return false;
      DonwoladPic(url, s.video);
      Show(s.videoGroup, true);
      return true;
    case NativeAdMedia::SmallImage:
      // A missing small picture is no failure: the ad goes on with its texts and the group stays
      // hidden.
      if (url.empty()) return true;
      DonwoladPic(url, s.smallImage);
      Show(s.smallGroup, true);
      return true;
    case NativeAdMedia::ThreeImages: {
      if (item.imgUrlList.empty()) return false;
      const size_t entries = s.threeImages ? s.threeImages->size() : 0;
      // With three addresses and three entries this starts four downloads, the first address going
      // to the group's own image too. With two addresses the third entry stays empty.
      if (allThree) {
        DonwoladPic(url, s.threeGroup);
        for (size_t i = 0; i < item.imgUrlList.size() && i < entries; ++i)
          DonwoladPic(item.imgUrlList[i], (*s.threeImages)[i].Get());
      } else if (entries > 0) {
        DonwoladPic(url, s.threeImages->front().Get());
      }
      Show(s.threeGroup ? &s.threeGroup->Owner() : nullptr, true);
      return true;
    }
    case NativeAdMedia::TextsOnly:
      return true;
  }
  // Reached only by a value outside the enum, which is treated like TextsOnly.
  return true;
}

void NativeAdView::DonwoladPic(const std::string& path, engine::UiImage* image) {
  // Counts the attempt even when no downloader runs.
  ++num;
  engine::Log::Info("开始加载图片" + HostText::Excerpt(path));
  auto* downloader = engine::Runtime::Exists()
                         ? engine::Runtime::Get().GetSystem<engine::PictureDownloader>()
                         : nullptr;
  if (!downloader) {
    engine::Log::Warning("-----------------no picture downloader runs: " + HostText::Excerpt(path) +
                         " stays empty");
    return;
  }
  engine::Log::Info("请求中");
  // The view or the image may be gone when the result arrives, so the callback holds Refs and
  // tests them before use.
  engine::Ref<NativeAdView> self(this);
  engine::Ref<engine::UiImage> target(image);
  const unsigned generation = generation_;
  downloader->Download(
      path, [self, target, generation, path](const engine::PictureDownloader::Result& result) {
        engine::Log::Info(std::string("请求完毕") + (result.image ? "true" : "false"));
        if (!result.image) {
          engine::Log::Warning("-----------------" + result.error + ": " + HostText::Excerpt(path));
          return;
        }
        // `self` is tested before its generation is read. A download begun in generation 4 is
        // dropped once a reset has made it 5, even if the image still exists.
        if (!self || self->generation_ != generation || !target) {
          engine::Log::Info("native ad picture " + HostText::Excerpt(path) +
                            " arrived after its ad was replaced or closed: dropped");
          return;
        }
        target->sprite = engine::UiSprite::FromImage(*result.image);
        engine::Log::Info("图片加载完成" + HostText::Excerpt(PictureName(path)));
      });
}
