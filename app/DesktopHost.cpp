/*
 * Plays the phone's side of the conversation within the game process. The constructor reads the
 * configuration file once and splits it into the host's own settings and the text sent as the
 * channel answer. ClientCell then sorts incoming commands by name: most answers are posted to the
 * message queue at once, while a video without a prompt waits in videos_ until BeginFrame finds it
 * due. Ad commands go to DesktopNativeAds first and reach the ad sink only when no native record
 * was sent. Prompt and sinks are optional, each with a fallback.
 */
#include "app/DesktopHost.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/GamepadRumble.h"
#include "host/Base64.h"
#include "host/ClientIde.h"
#include "host/HostJson.h"

namespace {

// Turns the reader's flag and output arguments into an optional. `error` may be left out by
// callers for whom a missing file is an ordinary case, such as the search for a picture.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::string* error = nullptr) {
  std::string text, why;
  if (!engine::FileReader::Read(path, text, why)) {
    if (error) *error = why;
    return std::nullopt;
  }
  return text;
}

// The three readers of settings below look under this key, and the constructor erases it from the
// channel answer.
constexpr const char* OwnSettings = "desktopHost";

// The configuration file as JSON: an object, or null (logged) when it cannot be read, is not
// one or nests too deeply to print.
nlohmann::json LoadConfiguration(const std::filesystem::path& path) {
  std::string error;
  const std::optional<std::string> text = ReadFile(path, &error);
  if (!text) {
    // An unreadable file is only a warning, as the host can run on defaults; a file that is there
    // but has unusable content is logged as an error below.
    engine::Log::Warning("desktop host: no channel configuration (" + error +
                         "); answering with the defaults");
    // A null value fails the is_object() tests of the setting readers, which then fall back to
    // their defaults.
    return nullptr;
  }
  std::string problem;
  const std::optional<nlohmann::json> json = HostJson::Parse(*text, problem);
  if (!json || !json->is_object()) {
    engine::Log::Error("desktop host: " + path.string() +
                       (json ? " is not a JSON object" : " is not usable JSON (" + problem + ")") +
                       "; answering with the defaults");
    return nullptr;
  }
  return *json;
}

PictureAnswerMode PictureMode(const nlohmann::json& config, const std::filesystem::path& path) {
  // The contains() test is needed before the lookup: operator[] on a const json object requires
  // the key to exist.
  if (!config.is_object() || !config.contains(OwnSettings)) return PictureAnswerMode::Files;
  const nlohmann::json& own = config[OwnSettings];
  // The type is checked before get(), which throws when the value is not a string. Anything unfit
  // becomes "", which matches no mode.
  const std::string mode =
      own.is_object() && own.contains("pictures") && own["pictures"].is_string()
          ? own["pictures"].get<std::string>()
          : "";
  if (mode == "files") return PictureAnswerMode::Files;
  if (mode == "none") return PictureAnswerMode::None;
  if (mode == "silent") return PictureAnswerMode::Silent;
  engine::Log::Error("desktop host: " + path.string() +
                     ": desktopHost.pictures takes \"files\", \"none\" or \"silent\"; using files");
  return PictureAnswerMode::Files;
}

// The lucky-bag event of desktopHost.operate: "Lucky bag rain", "Random props" or none.
std::string OperateMode(const nlohmann::json& config, const std::filesystem::path& path) {
  if (!config.is_object() || !config.contains(OwnSettings)) return "";
  const nlohmann::json& own = config[OwnSettings];
  if (!own.is_object() || !own.contains("operate")) return "";
  const nlohmann::json& mode = own["operate"];
  // The spelling must match exactly, including case, because this same text is later sent to the
  // game as the event.
  if (mode.is_string() && (mode == "Lucky bag rain" || mode == "Random props"))
    return mode.get<std::string>();
  engine::Log::Error("desktop host: " + path.string() +
                     ": desktopHost.operate takes \"Lucky bag rain\" or \"Random props\"; none");
  return "";
}

// The native ads data file: "desktopHost": {"nativeAds": "..."} relative to the configuration
// file, else native_ads.json beside it; `named` tells which.
std::filesystem::path NativeAdsFile(const nlohmann::json& config, const std::filesystem::path& path,
                                    bool& named) {
  // `named` is set on both paths, so the caller need not initialise it. It lets DesktopNativeAds
  // skip a missing default file quietly but report a missing file that was asked for.
  std::string name = "native_ads.json";
  named = false;
  if (config.is_object() && config.contains(OwnSettings)) {
    const nlohmann::json& own = config[OwnSettings];
    named = own.is_object() && own.contains("nativeAds") && own["nativeAds"].is_string();
    if (named) name = own["nativeAds"].get<std::string>();
  }
  // With the configuration at conf/channel.json, "ads/x.json" gives conf/ads/x.json. An absolute
  // name replaces the folder, as the path operator defines.
  return path.parent_path() / name;
}

// Matches four names, each with or without "icon_" in front, so "icon_reportAdClick" counts. The
// lower-case c in "reportAdclose" is part of the name being compared.
bool IsNativeReport(const std::string& name) {
  for (const char* report : {"reportAdShow", "reportAdClick", "reportAdclose", "startDownload"})
    if (name == report || name == std::string("icon_") + report) return true;
  return false;
}

// AdPlacement splits these names into interstitials, the icon and the rest. A name added only here
// is handled there as a native placement.
bool IsAdPlacement(const std::string& name) {
  return name == ClientIde::Native || name == ClientIde::TestNative ||
         name == ClientIde::NativeNt || name == ClientIde::Interstitial ||
         name == ClientIde::TestInterstitial || name == ClientIde::iconNative;
}

}  // namespace

// The order matters: the path is settled before the file is loaded, and the settings are read
// before their member is erased.
DesktopHost::DesktopHost(DesktopHostOptions options) : options_(std::move(options)) {
  if (options_.configPath.empty())
    options_.configPath = options_.assetsRoot / "host" / "channel.json";
  nlohmann::json config = LoadConfiguration(options_.configPath);
  pictures_ = PictureMode(config, options_.configPath);
  operate_ = OperateMode(config, options_.configPath);
  bool named = false;
  const std::filesystem::path nativeAdsFile = NativeAdsFile(config, options_.configPath, named);
  // The callback holds `this` and lives in an object this host owns, so the host has to stay at
  // the same address.
  nativeAds_ = std::make_unique<DesktopNativeAds>(
      nativeAdsFile, named,
      [this](const std::string& method, const std::string& text) { Answer(method, text); });
  // Without a usable file channelAnswer_ stays "", and that is what the game is sent. A file
  // holding nothing but the host's own settings gives "{}" instead.
  if (config.is_object()) {
    config.erase(OwnSettings);
    channelAnswer_ = config.dump();
  }
}

// Case matters. An empty optional means unknown text, which differs from VideoAnswer::None, the
// parsed form of "none".
std::optional<VideoAnswer> DesktopHost::ParseVideoAnswer(std::string_view text) {
  if (text == "success") return VideoAnswer::Success;
  if (text == "fail") return VideoAnswer::Fail;
  if (text == "none") return VideoAnswer::None;
  if (text == "ask") return VideoAnswer::Ask;
  return std::nullopt;
}

void DesktopHost::Answer(const std::string& method, const std::string& text) const {
  engine::MessageQueue::Post(options_.receiverName, method, text);
}

// Both the prompt's callback and BeginFrame end here. A watched video returns the tag it was
// requested with, or "watched" when that was empty; a failure does not carry the tag.
void DesktopHost::AnswerVideo(bool watched, const std::string& tag) const {
  if (watched)
    Answer("callMsg", tag.empty() ? "watched" : tag);
  else
    Answer("callFail", "the video was closed before its end");
}

void DesktopHost::ClientCell(const std::string& name, const std::string& parameter) {
  if (name == ClientIde::ChannelInfo) {
    Answer("callChannel", channelAnswer_);
  } else if (name == ClientIde::Img) {
    if (pictures_ == PictureAnswerMode::Silent) {
      engine::Log::Info("desktop host: picture " + parameter + " left unanswered");
      return;
    }
    Answer("callImgArr", PictureAnswer(parameter));
  } else if (name == ClientIde::Video || name == ClientIde::TestVideo) {
    // Returning here keeps the request out of the queue, so no later frame answers it.
    if (options_.video == VideoAnswer::None) {
      engine::Log::Info("desktop host: video \"" + parameter + "\" left unanswered");
      return;
    }
    if (options_.video == VideoAnswer::Ask && videoPrompt_) {
      // The prompt plays the video itself and answers when it ends or is skipped.
      videoPrompt_(parameter, [this, parameter](bool watched) { AnswerVideo(watched, parameter); });
      return;
    }
    // Unscaled time keeps the wait independent of the game's time scale. With the default 1.0 s, a
    // request at 12.5 is due at 13.5.
    videos_.push_back({engine::Time::UnscaledTime() + options_.videoSeconds, parameter});
  } else if (name == ClientIde::YsclVal) {
    Answer("callYSVal", PrivacyText());
  } else if (name == ClientIde::hasShortcut || name == ClientIde::installShortcut ||
             name == ClientIde::isShortcut) {
    Answer("callBool", "false");
  } else if (name == ClientIde::ABPath) {
    Answer("callAbPath", "[]");
  } else if (name == ClientIde::Quit) {
    engine::Log::Info("desktop host: quit");
    if (engine::Runtime::Exists()) engine::Runtime::Get().RequestQuit();
  } else if (name == ClientIde::vibShort) {
    Vibrate(0.5f, 80, "short");
  } else if (name == ClientIde::vibLong) {
    Vibrate(1.0f, 400, "long");
  } else if (name == ClientIde::Alert || name == ClientIde::Toast) {
    Notice(name, parameter);
  } else if (name == ClientIde::Yscl) {
    Notice(name, "The terms and the privacy policy open in the phone's own page");
  } else if (name == ClientIde::ReqOperate && parameter == "2" && !operate_.empty()) {
    Operate(operate_);
  } else if (IsAdPlacement(name)) {
    AdPlacement(name, parameter);
  } else if (IsNativeReport(name)) {
    engine::Log::Info("desktop host: native ad report " + name + "(" + parameter + ")");
    // A search within the name covers the plain and the "icon_" forms together. Show and close
    // reports are only logged.
    if (name.find("Click") != std::string::npos || name.find("Download") != std::string::npos)
      Notice(name, "The ad " + parameter + " would open on a phone");
  } else {
    if (name == ClientIde::ReqOperate) nativeAds_->OnOperate(parameter);
    engine::Log::Info("desktop host: " + name + "(" + parameter + ")");
  }
}

void DesktopHost::Operate(const std::string& type) const {
  engine::Log::Info("desktop host: operation \"" + type + "\"");
  Answer("callAcceptOperate", type);
}

// An interstitial leaves `native` false on purpose of the flow below: native ads are told to hide
// first, then the sink still gets the placement. A true result means a record was posted, so the
// sink is skipped.
void DesktopHost::AdPlacement(const std::string& name, const std::string& parameter) {
  engine::Log::Info("desktop host: ad " + name + "(" + parameter + ")");
  bool native = false;
  if (name == ClientIde::Interstitial || name == ClientIde::TestInterstitial)
    nativeAds_->OnInterstitial();
  else if (name == ClientIde::iconNative)
    native = nativeAds_->OnIconRequest();
  else
    native = nativeAds_->OnNativePlacement(parameter);
  if (native)
    engine::Log::Info("desktop host: answered with a native ad record");
  else if (adSink_)
    adSink_(name, parameter);
}

void DesktopHost::BeginFrame() {
  // The two keys send their event whatever the configuration says about "operate".
  if (engine::Input::GetKeyDown(RainKey)) Operate("Lucky bag rain");
  if (engine::Input::GetKeyDown(PropsKey)) Operate("Random props");
  const double now = engine::Time::UnscaledTime();
  // Each entry is due the same delay after its request, so the front is the earliest and the loop
  // can stop at the first one not yet due. Several due videos are answered in one frame, in
  // request order.
  while (!videos_.empty() && videos_.front().dueTime <= now) {
    // The tag is taken out before pop_front() destroys the entry it belongs to.
    const std::string tag = std::move(videos_.front().tag);
    videos_.pop_front();
    switch (options_.video) {
      case VideoAnswer::Success:
        AnswerVideo(true, tag);
        break;
      case VideoAnswer::Fail:
        AnswerVideo(false, tag);
        break;
      case VideoAnswer::Ask:  // no prompt installed: watched
        AnswerVideo(true, tag);
        break;
      case VideoAnswer::None:
        break;
    }
  }
}

void DesktopHost::Notice(const std::string& command, const std::string& text) const {
  if (noticeSink_)
    noticeSink_(command, text);
  else
    engine::Log::Info("desktop host " + command + ": " + text);
}

// Builds the parameter, the separator and the Base64 text of the picture: "2" gives "2_QVX_"
// followed by the bytes of CustomizeImg_2. Each early return still yields the part up to the
// separator, so the game gets an answer without a picture.
std::string DesktopHost::PictureAnswer(const std::string& parameter) const {
  std::string answer = parameter + "_QVX_";
  if (pictures_ == PictureAnswerMode::None) return answer;
  // The parameter becomes part of a file name below, so only the three known numbers go on; "4" is
  // answered with "4_QVX_".
  if (parameter != "1" && parameter != "2" && parameter != "3") return answer;
  // The PNG wins when both files exist. A failed read just moves on to the next extension.
  for (const char* extension : {".png", ".jpg"}) {
    const auto path = options_.assetsRoot / "host" / ("CustomizeImg_" + parameter + extension);
    if (const std::optional<std::string> bytes = ReadFile(path)) {
      answer += Base64::Encode(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
      return answer;
    }
  }
  return answer;
}

std::string DesktopHost::PrivacyText() const {
  const auto path = options_.assetsRoot / "host" / "privacy.txt";
  std::optional<std::string> text = ReadFile(path);
  if (!text) engine::Log::Warning("desktop host: no privacy policy at " + path.string());
  // A missing file still produces an answer, with empty text, so the request does not stay open.
  return text.value_or("");
}

void DesktopHost::Vibrate(float strength, uint32_t milliseconds, const char* what) const {
  // The log line stands in for the vibration when the rumble call reports failure.
  if (!engine::GamepadRumble::Rumble(strength, milliseconds))
    engine::Log::Info(std::string("desktop host: vibrate ") + what + " (no game pad can rumble)");
}
