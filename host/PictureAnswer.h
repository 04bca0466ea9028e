#pragma once
// The native host's picture answer: the request index, "_QVX_", then the Base64 text of a
// picture or nothing when the host has none for that index.
#include <optional>
#include <string_view>

struct PictureAnswer {
  static constexpr std::string_view Separator = "_QVX_";

  int index = 0;
  std::string_view picture;  // a view into the parsed text; empty: no picture

  // None when the text has no separator or the piece before it is not a decimal integer
  // (blanks around it and a leading sign allowed). The picture text ends at the next
  // separator, if any.
  static std::optional<PictureAnswer> Parse(std::string_view text);
};
