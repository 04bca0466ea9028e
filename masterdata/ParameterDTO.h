#pragma once
// One tuning value, looked up by Keyword (exact, case-sensitive).
#include <string>

namespace Shared::Database::Game {

struct ParameterDTO {
  int Id = 0;  // record identifier; not read
  std::string Keyword;
  float Number = 0.0f;
};

}  // namespace Shared::Database::Game
