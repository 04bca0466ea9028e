#pragma once
// What the two native ad views (the card ADCanvasInfo and the edge icon ADCanvasIconInfo)
// share: the tap rules, the reports to the host (each carrying the id of the ad on show), the
// close button's set-up from the record's config, the media groups chosen by the creative
// type, and the picture downloads (through the Runtime's engine::PictureDownloader).
//
// A new record or a close resets the view, and a picture still on its way for the ad before
// is then dropped instead of landing in the new ad's image. Main loop only.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "host/QVXNaviteAdData.h"

enum class NativeAdMedia { BigImage, VideoFrame, SmallImage, ThreeImages, TextsOnly };

class NativeAdView : public engine::Behaviour {
 public:
  // The close button's colour: the test colour saturates to opaque cyan; the normal one is
  // invisible while still taking taps.
  static constexpr engine::Color TestCloseColour{0, 1, 1, 1};
  static constexpr engine::Color CloseColour{0, 1, 1, 0};

  bool AdTextGroupBtn = false;  // a tap on the text group counts as an ad click
  bool AdCloseIconBtn = false;  // a tap around the close button counts as an ad click
  std::string adId;             // the ad on show; kept until the next record
  int num = 0;                  // picture downloads started

  static NativeAdMedia MediaOf(int creativeType);

  virtual void showNativeAD(const QVXNaviteAdData& adInfo) = 0;
  virtual void infoNative() = 0;
  // The close button: closes and reports the close.
  void onNativeClose();
  // The host's hide: closes without a report.
  void onCallNativeClose();
  void clickNativeBtn();
  void onNativeDownload();
  void clickNativeCloseBg();
  void clickNativeTextGroup();
  // The video frame's player: this engine plays no video, so the frame stays a picture.
  void Func();

  // Starts downloading `path` into `image`; one log line when it fails, and the image then
  // keeps no picture.
  void DonwoladPic(const std::string& path, engine::UiImage* image);

 protected:
  struct Commands {
    const char* show;
    const char* click;
    const char* close;
    const char* download;
  };
  // The images and groups of one view's media.
  struct MediaSlots {
    engine::GameObject* imageGroup;
    engine::UiImage* image;
    engine::GameObject* smallGroup;
    engine::UiImage* smallImage;
    engine::UiImage* threeGroup;  // the group's own image
    const std::vector<engine::Ref<engine::UiImage>>* threeImages;
    engine::GameObject* videoGroup;
    engine::UiImage* video;
  };

  explicit NativeAdView(Commands commands) : commands_(commands) {}

  // The object a close hides.
  virtual engine::GameObject* ClosedRoot() const = 0;
  void Report(const char* command) const;
  void ReportShow(const QVXNaviteAdItem& item);
  // Flags from the config and the close button's size, position and colour.
  void ApplyConfig(const QVXADConfig& config, engine::UiImage* closeButton);
  void ResetCommon();
  static void ResetMedia(const MediaSlots& slots);
  // The media of `item` per its creative type; false when the type needs a picture the item
  // lacks (nothing is then shown). `allThree`: three-image ads fill every entry.
  bool ShowMedia(const MediaSlots& slots, const QVXNaviteAdItem& item, bool allThree);

 private:
  Commands commands_;
  unsigned generation_ = 0;  // bumped by every reset; downloads of older ones are dropped
};
