/*
 * Turns a replay file into the values a run starts with, or into one refusal. PrepareReplay checks
 * in a fixed order: the file reads, the version matches, the stage exists, then any requested
 * order plays that stage. The first failure fills `error` and ends it. The two lookups join the
 * stage tables through StageId, one from name to order and one from order to name.
 */
#include "app/ReplayFile.h"

#include <optional>

#include "foundation/GameVersion.h"
#include "ingame/RunReplay.h"
#include "masterdata/MasterDataAssets.h"

int FirstStageOrderOf(const std::string& stage) {
  const auto stages = MasterDataAssets::StageNormal();
  const auto orders = MasterDataAssets::StageNormalOrder();
  int id = -1;
  for (const auto& s : stages->Values)
    if (s.StageName == stage) id = s.StageId;
  if (id < 0) return -1;
  // The rows need no sorting, as the smallest OrderId wins: orders 7, 3 and 12 leave 7, then 3,
  // then 3.
  int first = -1;
  for (const auto& o : orders->Values)
    if (o.StageId == id && (first < 0 || o.OrderId < first)) first = o.OrderId;
  return first;
}

std::string StageOfOrder(int order) {
  const auto stages = MasterDataAssets::StageNormal();
  const auto orders = MasterDataAssets::StageNormalOrder();
  for (const auto& o : orders->Values)
    if (o.OrderId == order)
      for (const auto& s : stages->Values)
        if (s.StageId == o.StageId) return s.StageName;
  return {};
}

std::optional<ReplayStart> PrepareReplay(const std::string& path, std::optional<int> stageOrder,
                                         std::string& error) {
  const std::optional<RunReplay> replay = RunReplay::Read(path, error);
  if (!replay) return std::nullopt;
  if (replay->version != GameVersion) {
    error = path + ": made by game version " + replay->version + ", this is " + GameVersion +
            " (replays play on the version that recorded them)";
    return std::nullopt;
  }
  const int order = FirstStageOrderOf(replay->stage);
  if (order < 0) {
    error = path + ": no stage named '" + replay->stage + "' in this game";
    return std::nullopt;
  }
  // Compares stage names, not order numbers, so a later order that plays the same stage is
  // accepted too.
  if (stageOrder && StageOfOrder(*stageOrder) != replay->stage) {
    error = path + ": a replay of " + replay->stage + ", but stage order " +
            std::to_string(*stageOrder) + " plays " + StageOfOrder(*stageOrder);
    return std::nullopt;
  }
  return ReplayStart{replay->stage, stageOrder.value_or(order), replay->seed, replay->fps,
                     replay->Script()};
}
