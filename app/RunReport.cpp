/*
 * Copies the state of the running game into plain values and turns them into JSON. Capture fills
 * the run, scene, panel and selection fields before it looks for a player, so a report without one
 * still carries them. Object reads only that copy, which lets a report be printed after its run is
 * gone, and ToJson writes it as text.
 */
#include "app/RunReport.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"
#include "shell/UIManager.h"

RunReport RunReport::Capture(uint64_t frames) {
  RunReport r;
  r.frames = frames;
  r.run = InGameReport::Capture();
  r.scene = engine::SceneManager::ActiveScene().Name();
  r.shellPanels = UIManager::Instance().LiveNames();
  if (const auto* ui = engine::Runtime::Get().GetSystem<engine::UiSystem>(); ui && ui->Selected())
    r.selected = ui->Selected()->Owner().Name();
  const PlayerViewModel* player = engine::GameObject::FindComponent<PlayerViewModel>();
  // Leaving here keeps the player fields at their defaults, so score 0 with hasPlayer false means
  // no player, not a poor run.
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
  r.torsoLean = player->TorsoLeanDegrees();
  return r;
}

nlohmann::ordered_json RunReport::Object() const {
  const RunReport& r = *this;
  nlohmann::ordered_json j;
  // Widening to double before rounding drops the float's tail: 12.3f widens to about 12.30000019,
  // times 100 rounds to 1230, and 12.3 is printed.
  j["score"] = std::round(static_cast<double>(r.score) * 100) / 100;
  j["flips"] = r.flips;
  j["isFinish"] = r.isFinish;
  j["isCheckPose"] = r.isCheckPose;
  j["isClear"] = r.isClear;
  j["isStop"] = r.isStop;
  j["crashed"] = r.crashed;
  j["airTime"] = std::round(static_cast<double>(r.airTime) * 100) / 100;
  j["headClearance"] =
      r.headClearance
          ? nlohmann::ordered_json(std::round(static_cast<double>(*r.headClearance) * 1000) / 1000)
          : nlohmann::ordered_json(nullptr);
  j["contactsInFlight"] = r.contactsInFlight;
  j["torsoLean"] = std::round(static_cast<double>(r.torsoLean) * 10) / 10;
  j["frames"] = r.frames;
  j["hasPlayer"] = r.hasPlayer;
  const InGameReport& run = r.run;
  // Only the output depends on hasRun. The argument is evaluated either way, so InGameStateName
  // also receives the state of a report without a run.
  auto orNull = [&run](auto value) { return run.hasRun ? nlohmann::ordered_json(value) : nullptr; };
  j["stage"] = orNull(run.stage);
  j["orderId"] = orNull(run.orderId);
  j["state"] = orNull(InGameStateName(run.state));
  j["highScore"] = orNull(run.highScore);
  j["failCount"] = orNull(run.failCount);
  j["successCount"] = orNull(run.successCount);
  // Tests its own text instead of hasRun, since a run can be going with no result panel showing.
  j["panel"] =
      run.panel.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(run.panel);
  j["bossFell"] = orNull(run.bossFell);
  j["scene"] = r.scene;
  j["shellPanels"] = r.shellPanels;
  j["selected"] = r.selected;
  return j;
}

std::string RunReport::ToJson() const {
  return Object().dump();
}
