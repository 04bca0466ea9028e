#include "host/Platform.h"

#include <array>

namespace {

// Indexed by the enumerator's value.
constexpr std::array<std::string_view, 8> Names = {"Android", "Ios",   "WebGL", "Ohmo",
                                                   "Rpk",     "Ohter", "Pc",    "Null"};

}  // namespace

std::optional<Platform> PlatformFromName(std::string_view name) {
  for (size_t i = 0; i < Names.size(); ++i)
    if (Names[i] == name) return static_cast<Platform>(i);
  return std::nullopt;
}

std::string_view PlatformName(Platform platform) {
  const auto i = static_cast<size_t>(platform);
  return i < Names.size() ? Names[i] : std::string_view();
}
