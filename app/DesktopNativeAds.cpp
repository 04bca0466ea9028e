/*
 * Holds up to two ad records, a card and an icon, and posts them when the host reports a matching
 * request. The constructor loads the records before it starts the picture server, so they remain
 * usable if the server fails. A null record means that kind of ad is not offered, and the handlers
 * test for it before posting.
 */
#include "app/DesktopNativeAds.h"

#include <algorithm>
#include <optional>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "host/HostJson.h"

namespace {

constexpr const char* PictureToken = "{pictures}";

// The member `key` of `object` when it is an object; null otherwise.
nlohmann::json ObjectMember(const nlohmann::json& object, const char* key) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_object()) return nullptr;
  return object[key];
}

}  // namespace

DesktopNativeAds::DesktopNativeAds(const std::filesystem::path& dataFile, bool named, Post post)
    : post_(std::move(post)) {
  std::string text, error;
  std::error_code ignored;
  // The error_code overload keeps exists() from throwing; a failed lookup counts as no file.
  if (!named && !std::filesystem::exists(dataFile, ignored)) return;
  if (!engine::FileReader::Read(dataFile, text, error)) {
    engine::Log::Error("desktop host: no native ads (" + error + ")");
    return;
  }
  std::string problem;
  const std::optional<nlohmann::json> json = HostJson::Parse(text, problem);
  if (!json || !json->is_object()) {
    engine::Log::Error("desktop host: " + dataFile.string() + " is not a JSON object" +
                       (json ? "" : " (" + problem + ")") + "; no native ads");
    return;
  }
  const nlohmann::json card = ObjectMember(*json, "card");
  card_ = ObjectMember(card, "record");
  // Entries that are not strings are skipped. Without a list the card matches no placement code.
  if (card.is_object() && card.contains("placements") && card["placements"].is_array())
    for (const nlohmann::json& code : card["placements"])
      if (code.is_string()) cardPlacements_.push_back(code.get<std::string>());
  icon_ = ObjectMember(ObjectMember(*json, "icon"), "record");

  const std::string folder = json->contains("pictures") && (*json)["pictures"].is_string()
                                 ? (*json)["pictures"].get<std::string>()
                                 : "ads";
  server_ = std::make_unique<engine::LoopbackHttpServer>(
      engine::LoopbackHttpServer::ServeFolder(dataFile.parent_path() / folder));
  if (!server_->Start(error)) {
    engine::Log::Error("desktop host: the ad picture server did not start (" + error +
                       "); native ads show without pictures");
    // Dropping the server makes PictureAddress() return "", so "{pictures}/a.png" is sent as
    // "/a.png".
    server_.reset();
    return;
  }
  engine::Log::Info("desktop host: ad pictures at " + server_->BaseUrl());
}

std::string DesktopNativeAds::RecordText(const nlohmann::json& record) const {
  std::string text = record.dump();
  const std::string address = PictureAddress();
  const std::string token = PictureToken;
  // The search resumes behind the inserted address, so inserted text is not scanned again: a token
  // at 12 replaced by 21 characters continues at 33. An empty address also works, as the
  // ten-character token has been removed.
  for (size_t at = text.find(token); at != std::string::npos;
       at = text.find(token, at + address.size()))
    text.replace(at, token.size(), address);
  return text;
}

bool DesktopNativeAds::OnNativePlacement(const std::string& code) {
  const bool card = !card_.is_null() && std::find(cardPlacements_.begin(), cardPlacements_.end(),
                                                  code) != cardPlacements_.end();
  if (!card) {
    // The hide message goes out whenever a card is configured, whether or not it is showing, since
    // no such state is kept here.
    if (!card_.is_null()) post_("hideNavite", "");
    return false;
  }
  post_("callNaviteData", RecordText(card_));
  post_("abMask", "");
  return true;
}

void DesktopNativeAds::OnInterstitial() {
  if (!card_.is_null()) post_("hideNavite", "");
  if (!icon_.is_null()) post_("hideIconNavite", "");
}

bool DesktopNativeAds::OnIconRequest() {
  if (icon_.is_null()) return false;
  post_("callIconNaviteData", RecordText(icon_));
  post_("IconSetActive", "true");
  return true;
}

// Only the code "2" hides the icon; other screens leave it as it is.
void DesktopNativeAds::OnOperate(const std::string& where) {
  if (where == "2" && !icon_.is_null()) post_("hideIconNavite", "");
}

bool DesktopNativeAds::IconAtBottom() const {
  const nlohmann::json placement = ObjectMember(icon_, "icon");
  // The value() call gives null when "vertical" is absent, which does not equal "bottom". It needs
  // an object, hence the test before it. The answer comes from the loaded record, not from whether
  // the icon is on screen.
  return placement.is_object() && placement.value("vertical", nlohmann::json()) == "bottom";
}
