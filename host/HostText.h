#pragma once
// Host texts in log lines: they can be long, so lines show their start only.
#include <string>

class HostText {
 public:
  static constexpr size_t MaxLoggedBytes = 200;
  // `text` itself when short; else its first MaxLoggedBytes (cut at a UTF-8 boundary) and
  // the full length.
  static std::string Excerpt(const std::string& text);
};
