/*
 * Chooses stage ids from a stored play count. Past the ordered stages, GetStageId shuffles the ids
 * and takes the first one not picked recently.
 */
#include "masterdata/NormalStageService.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Preferences.h"
#include "engine/core/Random.h"

int NormalStageService::TotalCount() const {
  return engine::Preferences::GetInt(STAGE_TOTAL_COUNT, 1);
}

void NormalStageService::SetTotalCount(int value) {
  engine::Preferences::SetInt(STAGE_TOTAL_COUNT, value);
}

// Beyond the fifth stage each call draws and remembers a new pick, so repeated calls can give
// different ids for the same count.
int NormalStageService::GetStageId() {
  const int total = TotalCount();
  if (total <= MAX_STAGE_COUNT) return total;
  // A random permutation of 1..MAX_STAGE_COUNT: each id ordered by its own uniform key.
  std::vector<std::pair<float, int>> keyed;
  for (int id = 1; id <= MAX_STAGE_COUNT; ++id) keyed.emplace_back(engine::Random::Value(), id);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : keyed) {
    const int id = entry.second;
    if (std::find(_pickedStageIds.begin(), _pickedStageIds.end(), id) != _pickedStageIds.end()) {
      continue;
    }
    _pickedStageIds.push_back(id);
    // With 3 remembered and 1 picked, the list grows to [3, 1] and is cut back to [1].
    if (_pickedStageIds.size() > static_cast<std::size_t>(_maxPickCount)) {
      _pickedStageIds.erase(_pickedStageIds.begin());
    }
    return id;
  }
  // Not reached with these constants: one remembered id cannot exclude all five.
  return 1;
}

int NormalStageService::AddTotalCount() {
  const int before = TotalCount();
  SetTotalCount(before + 1);
  return before;
}

void NormalStageService::ResetTotalCount() {
  SetTotalCount(1);
}
