#pragma once
// The native host's part played on desktop, in-process: it takes every command the game sends
// and answers the ones the game waits for, through engine::MessageQueue like a real host:
//  - "onChannelInfo": the channel answer from a JSON file, once per request, in order;
//  - "CustomizeImg" 1..3: the Base64 text of <assets>/host/CustomizeImg_<i>.png (or .jpg, drawn
//    by tools/hostpictures), nothing after the separator when there is no such file; the
//    configuration file's "desktopHost": {"pictures": "none"} answers every request without a
//    picture, "silent" never answers (the game's time-out then takes over);
//  - "ADShowVideo" / "TestADShowVideo": after `videoSeconds` of real time, success, failure or
//    no answer; or (ask) the installed video prompt plays it at once and answers whether it
//    was watched to the end (without a prompt: success after `videoSeconds`);
//  - "YinSiZhengCeVal": the text of <assets>/host/privacy.txt;
//  - shortcut queries: "false"; "onAbPath": no paths;
//  - "ADShowQuit": ends the game (Runtime::RequestQuit);
//  - "onVibrateShort" / "onVibrateLong": a game-pad rumble, else a log line;
//  - "ADShowAlert" / "ADShowTost": to the notice sink (the log by default), as is a note for
//    "YinSiZhengCe" (the native host's policy page);
//  - ad placements ("ADShowNative", "TestADShowNative", "ADShowNativeNt", "ADInterstitial",
//    "TestADInterstitial", "showIconNavtive"): logged; answered with native ad records where
//    the native ads data file (DesktopNativeAds) has one, otherwise handed to the ad sink;
//  - the native ad views' reports ("reportAdShow", "icon_reportAdClick", ...): logged, and a
//    click or download start noted to the notice sink;
//  - everything else ("onReqOperate", "onEnterGame", ...): logged, fire and forget.
// The "desktopHost" member of the configuration file is the desktop host's own; it is not part
// of the channel answer. Its "nativeAds" names the native ads data file, relative to the
// configuration file (default: "native_ads.json" beside it).
// Add it to the Runtime as a system so delayed answers are released. Main loop only.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/DesktopNativeAds.h"
#include "engine/core/EngineSystem.h"
#include "host/transport/IHostTransport.h"

enum class VideoAnswer { Success, Fail, None, Ask };
// How picture requests are answered: with the shipped pictures, always without one, or never.
enum class PictureAnswerMode { Files, None, Silent };

struct DesktopHostOptions {
  std::filesystem::path assetsRoot;  // the folder that holds host/
  std::filesystem::path configPath;  // channel answer file; empty: <assetsRoot>/host/channel.json
  VideoAnswer video = VideoAnswer::Success;
  double videoSeconds = 1.0;                      // real seconds a rewarded video "plays"
  std::string receiverName = "ClientIdeMessage";  // the object the answers go to
};

class DesktopHost : public host::IHostTransport, public engine::EngineSystem {
 public:
  // `answer(true)` when the player watched the video to the end, `answer(false)` when skipped.
  using VideoPrompt =
      std::function<void(const std::string& tag, std::function<void(bool watched)> answer)>;
  using NoticeSink = std::function<void(const std::string& command, const std::string& text)>;
  // An ad placement: the command and its parameter (the placement code).
  using AdSink = std::function<void(const std::string& command, const std::string& parameter)>;

  explicit DesktopHost(DesktopHostOptions options);

  // "success", "fail", "none" or "ask"; none for anything else.
  static std::optional<VideoAnswer> ParseVideoAnswer(std::string_view text);

  void ClientCell(const std::string& name, const std::string& parameter) override;
  void BeginFrame() override;

  // What plays the video in mode ask (the overlay); without one, ask answers success.
  void SetVideoPrompt(VideoPrompt prompt) { videoPrompt_ = std::move(prompt); }
  // Where alerts and toasts go; without one they are logged.
  void SetNoticeSink(NoticeSink sink) { noticeSink_ = std::move(sink); }
  // Where ad placements go; without one they are only logged.
  void SetAdSink(AdSink sink) { adSink_ = std::move(sink); }
  PictureAnswerMode Pictures() const { return pictures_; }

  // The text every "onChannelInfo" is answered with ("" when the file is missing or invalid).
  const std::string& ChannelAnswerText() const { return channelAnswer_; }
  size_t WaitingVideos() const { return videos_.size(); }
  // Where banners go so that they never cover the icon ad: the top when it sits at the bottom.
  bool BannerAtTop() const { return nativeAds_->IconAtBottom(); }
  const DesktopNativeAds& NativeAds() const { return *nativeAds_; }

 private:
  struct PendingVideo {
    double dueTime;  // engine::Time::UnscaledTime, s
    std::string tag;
  };
  void Answer(const std::string& method, const std::string& text) const;
  void AnswerVideo(bool watched, const std::string& tag) const;
  std::string PictureAnswer(const std::string& parameter) const;
  std::string PrivacyText() const;
  void Vibrate(float strength, uint32_t milliseconds, const char* what) const;
  void Notice(const std::string& command, const std::string& text) const;
  void AdPlacement(const std::string& name, const std::string& parameter);

  DesktopHostOptions options_;
  std::string channelAnswer_;
  std::deque<PendingVideo> videos_;
  VideoPrompt videoPrompt_;
  NoticeSink noticeSink_;
  AdSink adSink_;
  PictureAnswerMode pictures_ = PictureAnswerMode::Files;
  std::unique_ptr<DesktopNativeAds> nativeAds_;
};
