/*
 * Builds the two texts of an audio command: a name looked up by index and a parameter joined with
 * underscores.
 */
#include "host/AudioCommand.h"

#include <array>
#include <cassert>
#include <charconv>

namespace {

constexpr std::array<std::string_view, AudioCommand::Count> Names = {
    "",          "PlayMusic", "PlaySound",  "OpenMusic", "OpenSound",
    "StopMusic", "StopSound", "PauseMusic", "PauseSound"};

std::string Number(float value) {
  char text[32];
  // to_chars ignores the locale, so the decimal mark is always a point; it writes no terminating
  // zero, so the string ends at result.ptr.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

std::string_view AudioCommand::Name(int index) {
  assert(index >= 0 && index < Count && "audio command index outside 0..8");
  return Names[static_cast<size_t>(index)];
}

std::string AudioCommand::Parameter(std::string_view str, bool open, float openTime,
                                    float duration) {
  std::string out(str);
  out += open ? "_true_" : "_false_";
  out += Number(openTime);
  out += '_';
  out += Number(duration);
  return out;
}
