#pragma once
// Reads the native host's channel answer: a JSON object with any of the keys "channelName",
// "mail", "moreGames", "ysclBtn", "showMail", "showAdIcon", "showLogout", "showExit",
// "showSideCard", "platform", "entrance", "SCIauthor", "SCInumber", "AGE", "safeSize".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ChannelObj.h"

class ChannelAnswer {
 public:
  // The configuration the answer describes: every key present converted, every absent key at
  // its default, other keys ignored (a repeated key: the last one counts). A known key of the
  // wrong JSON type is read as absent and named in `problems` (texts for names, "mail",
  // "entrance", "SCIauthor" and "SCInumber"; booleans for the flags; integers within int for
  // "AGE" and "safeSize"). None, with the reason in `problems`, when the text is not one JSON
  // object or "channelName" or "platform" is a text that is not an enumerator's exact name.
  // Nesting depth costs no stack: nested values are skipped, never built.
  static std::optional<ChannelObj> Parse(std::string_view info, std::string& problems);

  // The "entrance" list: an empty text gives an empty list; otherwise one entry per piece
  // between "_" separators, true for a piece that reads "true" in any letter case (blanks
  // around it ignored), false for everything else.
  static std::vector<bool> ParseEntrance(std::string_view text);
};
