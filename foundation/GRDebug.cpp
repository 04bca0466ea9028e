/*
 * Wraps each message in a colour tag and passes it to the engine's log as an information or error
 * line.
 */
#include "foundation/GRDebug.h"

#include <array>

namespace {
// Lower-case tag names, in the order of GRDebug::Color.
constexpr std::array<const char*, 18> ColorNames = {
    "black",   "blue",   "brown", "cyan",  "darkblue", "green",  "grey", "lightblue", "lime",
    "magenta", "maroon", "navy",  "olive", "orange",   "purple", "red",  "teal",      "yellow"};
}  // namespace

std::string GRDebug::ColorText(const std::string& msg, Color col) {
  const auto index = static_cast<size_t>(col);
  // The enum value is the index into the table, so both must keep the same order: Olive is 12 and
  // gives "olive". A value outside the table falls back to black.
  const char* name = index < ColorNames.size() ? ColorNames[index] : "black";
  return std::string("<color=") + name + ">" + msg + "</color>";
}

void GRDebug::Log(const std::string& msg, Color col) {
  engine::Log::Info(ColorText(msg, col));
}

void GRDebug::LogError(const std::string& msg) {
  engine::Log::Error(ColorText(msg, Color::Red));
}

void GRDebug::DBLog(const std::string& msg) {
  engine::Log::Info(ColorText(msg, Color::Maroon));
}

void GRDebug::AdLog(const std::string& msg) {
  engine::Log::Info(ColorText("[AdService] " + msg, Color::Olive));
}
