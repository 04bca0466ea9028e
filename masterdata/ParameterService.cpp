#include "masterdata/ParameterService.h"

#include <cmath>
#include <limits>

float ParameterService::GetParam(const std::string& key) const {
  if (!_dtos) return 0.0f;
  for (const Shared::Database::Game::ParameterDTO& dto : *_dtos) {
    if (dto.Keyword == key) return dto.Number;
  }
  return 0.0f;
}

int ParameterService::GetInt(const std::string& key) const {
  const float value = std::trunc(GetParam(key));
  // A float outside the int range (or NaN) has no integer form; casting it would be undefined.
  if (!(value >= static_cast<float>(std::numeric_limits<int>::min()) &&
        value < static_cast<float>(std::numeric_limits<int>::max()))) {
    return 0;
  }
  return static_cast<int>(value);
}
