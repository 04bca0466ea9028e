#pragma once
// The native ad record the host sends as JSON text, read by key name: a missing key, or one
// whose value has the wrong JSON type, keeps the field's default (0, false, "" or an empty
// list); wrong types are named in the reader's problems. Lists are read up to MaxListEntries
// (the views use at most three pictures and the first ad); entries of the wrong type are left
// out.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct QVXADConfig {
  bool closeBgBtn = false;                    // a tap around the close button counts as an ad click
  bool isTest = false;                        // the close button's hit area is drawn visibly
  bool isTextBtn = false;                     // a tap on the text group counts as an ad click
  int closeBtnWidth = 0, closeBtnHeight = 0;  // canvas units
  int closePosX = 0, closePosY = 0;           // from the close button's anchor; Y grows down
};

struct QVXNaviteAdItem {
  std::string adId;  // echoed in every report
  std::string title, desc, source;
  std::string icon;  // address of the icon picture
  std::vector<std::string> imgUrlList, videoUrlList, videoRatio;
  std::string logoUrl, clickBtnTxt;
  int creativeType = 0;
  int interactionType = 0;
};

struct QVXIconAd {
  int type = 0;                              // 2: the mini icon
  std::string horizontal;                    // "left", "right", anything else: centre
  std::string vertical;                      // "top", "bottom", anything else: middle
  int horizontal_num = 0, vertical_num = 0;  // margins, canvas units
};

struct QVXNaviteAdData {
  static constexpr int ValidCode = 200;
  static constexpr size_t MaxListEntries = 16;
  static constexpr size_t MaxTextBytes = 1u << 20;  // a record longer than this is refused

  std::vector<QVXNaviteAdItem> adList;  // only the first is shown
  int code = 0;                         // ValidCode: an ad; anything else: none
  QVXADConfig config;
  QVXIconAd icon;

  // The record in `text`; none when it is longer than MaxTextBytes, not JSON, nested too
  // deeply (HostJson) or not a JSON object, with the reason in `problems`. A record that was
  // read may still leave notes about keys read as absent in `problems`.
  static std::optional<QVXNaviteAdData> Parse(std::string_view text, std::string& problems);

  // The first ad; null when the list is empty.
  const QVXNaviteAdItem* First() const { return adList.empty() ? nullptr : &adList.front(); }
  // The record and its config as JSON text, for the log.
  std::string ToJson() const;
  std::string ConfigJson() const;
};
