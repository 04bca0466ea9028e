#pragma once
// Which normal stage to play next, from a running count of stages played (stored under
// "NormalStgaeTotalCount", 1 when absent): stages 1..5 in order first, then a random stage from
// 1..5 that differs from the previous random pick of this process. The count survives restarts;
// the memory of the last pick does not. Random draws come from engine::Random.
#include <string>
#include <vector>

#include "foundation/Singleton.h"

class NormalStageService : public Singleton<NormalStageService> {
 public:
  // Number of the stage about to be played, counting from 1.
  int TotalCount() const;
  // The stage id to play now; does not change TotalCount.
  int GetStageId();
  // Stores TotalCount + 1 and returns the count before the increment.
  int AddTotalCount();
  void ResetTotalCount();

 protected:
  NormalStageService() = default;
  friend class Singleton<NormalStageService>;

 private:
  void SetTotalCount(int value);

  static inline const std::string STAGE_TOTAL_COUNT = "NormalStgaeTotalCount";
  static constexpr int MAX_STAGE_COUNT = 5;
  static constexpr int _maxPickCount = 1;
  std::vector<int> _pickedStageIds;  // recent random picks, oldest first
};
