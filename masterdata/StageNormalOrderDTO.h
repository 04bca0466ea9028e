#pragma once
// One position of the stage play order.
namespace Shared::Database::Game {

struct StageNormalOrderDTO {
  int OrderId = 0;   // key; the stage order kept in the progress file selects it
  int StageId = 0;   // the stage played at this position
  int IsRepeat = 0;  // 1 when the stage was met earlier in the order; carried, not read
};

}  // namespace Shared::Database::Game
