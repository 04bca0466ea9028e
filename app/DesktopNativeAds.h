#pragma once
// The desktop host's native ads, sent like a phone's host sends them: records from a data file
// (JSON) and their pictures served over HTTP by a server on 127.0.0.1 that it starts. The data
// file:
//   {"pictures": "ads",                       folder beside the file the server serves
//    "card": {"placements": ["103", ...],     native placements the card answers
//             "record": {...}},               a native ad record ("callNaviteData")
//    "icon": {"record": {...}}}               the record answering "showIconNavtive"
// Every text "{pictures}" in a record becomes the server's address ("http://127.0.0.1:port").
// The records are sent as they stand, so a data file can also try the game with bad ones.
// Routes used: "callNaviteData" + "abMask" for a card placement, "hideNavite" when a banner
// or an interstitial placeholder takes the screen instead (an interstitial also
// "hideIconNavite"), "callIconNaviteData" + "IconSetActive" for the icon request,
// "hideIconNavite" when the game scene opens. Main loop only.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/LoopbackHttpServer.h"

class DesktopNativeAds {
 public:
  using Post = std::function<void(const std::string& method, const std::string& text)>;

  // No file at `dataFile`: no native ads, placements keep their placeholders (logged when
  // the configuration `named` the file).
  DesktopNativeAds(const std::filesystem::path& dataFile, bool named, Post post);

  // A native placement ("ADShowNative", "TestADShowNative", "ADShowNativeNt" with its code):
  // true when the card took it; otherwise the card is closed for the placeholder.
  bool OnNativePlacement(const std::string& code);
  void OnInterstitial();
  // "showIconNavtive": true when an icon record was sent.
  bool OnIconRequest();
  // "onReqOperate" with the screen's code ("2": the game scene).
  void OnOperate(const std::string& where);

  // Whether the icon record sits against the bottom edge (a banner then goes to the top).
  bool IconAtBottom() const;
  // "" when no server runs.
  std::string PictureAddress() const { return server_ ? server_->BaseUrl() : ""; }

 private:
  std::string RecordText(const nlohmann::json& record) const;

  Post post_;
  nlohmann::json card_, icon_;  // null: none
  std::vector<std::string> cardPlacements_;
  std::unique_ptr<engine::LoopbackHttpServer> server_;
};
