#pragma once
// The stage progress record kept in "StageProgress.json". Field order is the file's key order.
#include <string>
#include <vector>

// Best score of one stage. `StageName` is the stage table's StageName, compared exactly.
struct StageData {
  std::string StageName;
  int Score = 0;

  bool operator==(const StageData&) const = default;
};

// Nothing prevents two entries with one name (a hand-edited file may hold them); every lookup
// takes the first.
struct SaveData {
  std::vector<StageData> Stages;  // in the order in which stages first got a score
  int StageOrder = 0;             // OrderId of the stage-order record to play
  int FailCount = 0;
  int SuccessCount = 0;
  // The highest stage order cleared, written with the clear itself (-1: none recorded, and no
  // key in the file), so that the unlock a clear earns can be derived again after a kill.
  int ClearedOrder = -1;

  bool operator==(const SaveData&) const = default;
};
