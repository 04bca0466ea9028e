#pragma once
// The device's preferred UI languages, most preferred first, as "language" or
// "language_COUNTRY" codes (e.g. "zh_TW", "en_US", "ja"). Empty when the device names none.
#include <string>
#include <vector>

namespace engine {

std::vector<std::string> PreferredLocales();

}  // namespace engine
