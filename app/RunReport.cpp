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
  return r;
}

std::string RunReport::ToJson() const {
  auto b = [](bool v) { return v ? "true" : "false"; };
  char line[320];
  std::snprintf(line, sizeof line,
                "{\"score\":%.2f,\"flips\":%d,\"isFinish\":%s,\"isCheckPose\":%s,\"isClear\":%s,"
                "\"isStop\":%s,\"crashed\":%s,\"frames\":%llu,\"hasPlayer\":%s}",
                score, flips, b(isFinish), b(isCheckPose), b(isClear), b(isStop), b(crashed),
                static_cast<unsigned long long>(frames), b(hasPlayer));
  return line;
}
