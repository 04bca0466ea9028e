#pragma once
// One text of the template layer in Japanese and English. Key is unique within the table.
#include <string>

namespace Shared::Database::Game {

struct LanguageDTO {
  std::string Key;
  std::string JP;
  std::string EN;
  std::string ZH;  // Chinese; empty: the English text is shown
};

}  // namespace Shared::Database::Game
