#include "app/RunReport.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

RunReport RunReport::Capture(uint64_t frames) {
  RunReport r;
  r.frames = frames;
  const PlayerViewModel* player = engine::GameObject::FindComponent<PlayerViewModel>();
  if (!player || !player->GetModel()) return r;
  const PlayerModel& model = *player->GetModel();
  r.hasPlayer = true;
  r.score = model.Score().Value();
  r.flips = player->FlipCount();
  r.isFinish = model.IsFinish().Value();
  r.isCheckPose = model.IsCheckPose().Value();
  r.isClear = model.IsClear().Value();
  r.isStop = model.IsStop().Value();
  r.crashed = player->HasCrashed();
  r.airTime = player->Flight().AirTime();
  r.headClearance = player->Flight().HeadClearance();
  r.contactsInFlight = player->Flight().ContactsInFlight();
  return r;
}

std::string RunReport::ToJson() const {
  auto b = [](bool v) { return v ? "true" : "false"; };
  char clearance[32] = "null";
  if (headClearance) std::snprintf(clearance, sizeof clearance, "%.3f", *headClearance);
  char line[400];
  std::snprintf(line, sizeof line,
                "{\"score\":%.2f,\"flips\":%d,\"isFinish\":%s,\"isCheckPose\":%s,\"isClear\":%s,"
                "\"isStop\":%s,\"crashed\":%s,\"airTime\":%.2f,\"headClearance\":%s,"
                "\"contactsInFlight\":%d,\"frames\":%llu,\"hasPlayer\":%s}",
                score, flips, b(isFinish), b(isCheckPose), b(isClear), b(isStop), b(crashed),
                airTime, clearance, contactsInFlight, static_cast<unsigned long long>(frames),
                b(hasPlayer));
  return line;
}
