#pragma once
// The text form of the last energy refill time: the local date and time with whole seconds and
// the local offset from UTC, "2024-05-01T13:04:05+02:00". It reads the same on every device
// culture, and the offset keeps the repeated hour at the end of summer time unambiguous, so a
// text always reads back to the second it was written for.
#include <cstdint>
#include <optional>
#include <string>

class BrawnTimeText {
 public:
  // `unixSeconds`: seconds since 1970-01-01 UTC; written in the process's local time zone.
  static std::string Format(std::int64_t unixSeconds);
  // Nothing for an empty or malformed text (fields out of range, trailing characters).
  static std::optional<std::int64_t> Parse(const std::string& text);
};
