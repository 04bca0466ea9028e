#pragma once
// One stored preference: a 32-bit integer, a float or a UTF-8 string. The alternative held
// is the value's type; a key keeps the type of its last write.
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

}  // namespace engine
