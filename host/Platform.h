#pragma once
// The platform the native host reports in its channel answer.
#include <optional>
#include <string_view>

enum class Platform : int {
  Android = 0,
  Ios = 1,
  WebGL = 2,
  Ohmo = 3,
  Rpk = 4,
  Ohter = 5,
  Pc = 6,
  Null = 7,
};

// The platform named exactly `name` (case-sensitive); none for any other text, digits included.
std::optional<Platform> PlatformFromName(std::string_view name);
std::string_view PlatformName(Platform platform);
