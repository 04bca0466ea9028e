#pragma once
// One stage of the stage table. Field names are the keys of the authored records.
#include <string>

namespace Shared::Database::Game {

enum class SkyBoxType : int { Day = 0, Night = 1 };

struct StageNormalDTO {
  int StageId = 0;          // key; referenced by StageNormalOrderDTO::StageId
  std::string StageName;    // stage asset "Stage/<StageName>"; key of the stage's high score
  int ClearScore = 0;       // a run clears the stage at this score or more
  std::string BgName;       // background asset "Bg/<BgName>"
  std::string StageNameJP;  // display name for the template language "jp"
  std::string StageNameEN;  // display name for "en" (and "zh" when StageNameZH is empty)
  std::string StageNameZH;  // display name for "zh"
  ::Shared::Database::Game::SkyBoxType SkyBoxType = ::Shared::Database::Game::SkyBoxType::Day;
  std::string ClearSE;  // sound names carried by the table; no code plays them
  std::string FailSE;
};

}  // namespace Shared::Database::Game
