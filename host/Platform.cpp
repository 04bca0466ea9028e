/*
 * Maps platforms to names and back through one table, so a new enumerator needs its name at the
 * same position or the two directions go wrong.
 */
#include "host/Platform.h"

#include <array>

#include "host/EnumNames.h"

namespace {

// Indexed by the enumerator's value.
constexpr std::array<std::string_view, 8> Names = {"Android", "Ios",   "WebGL", "Ohmo",
                                                   "Rpk",     "Ohter", "Pc",    "Null"};

}  // namespace

std::optional<Platform> PlatformFromName(std::string_view name) {
  return EnumFromName<Platform>(Names, name);
}

std::string_view PlatformName(Platform platform) {
  return EnumName(Names, platform);
}
