/*
 * Gathers input edges on frames and body poses on physics steps, and turns the input into replay
 * text once the run reaches Clear or Fail. Init comes first, since the frame update does nothing
 * without a run. End stops both streams and puts the text in a process-wide record that outlives
 * the scene, which SaveLastRun writes to a file. Between Init and OnDestroy the recorder also
 * counts as a live run in RunPacing, which holds the app in lockstep.
 */
#include "ingame/RunRecorder.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/assets/DataDirectory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameVersion.h"
#include "ingame/InGameSceneModel.h"
#include "ingame/RunPacing.h"
#include "persistence/BestRunStore.h"
#include "persistence/SimpleSaveDataController.h"
#include "player/PlayerViewModel.h"

namespace {

// The stage is kept beside the text so that the file name can be built without parsing the replay.
struct LastRunRecord {
  std::string text;
  std::string stage;
};

LastRunRecord& LastRunOf() {
  static LastRunRecord last;
  return last;
}

}  // namespace

void RunRecorder::Init(std::shared_ptr<InGameSceneModel> run, PlayerViewModel* player,
                       bool counts) {
  // A repeated Init must not count twice: OnDestroy takes back one, and a leftover count would
  // keep Lockstep() true.
  if (!paced_) ++RunPacing::liveRuns;
  paced_ = true;
  run_ = std::move(run);
  player_ = player;
  counts_ = counts;
  replay_.stage = run_->Stage().StageName;
  replay_.version = GameVersion;
  replay_.seed = engine::Random::CurrentSeed();
  // Without a player the list stays empty and no poses are recorded, but the replay still gets its
  // header and result.
  if (player)
    for (engine::Transform* body : Bodies(*player)) bodies_.emplace_back(body);
  poses_.bodies = static_cast<int>(bodies_.size());
}

// Stored poses carry no names, and RunGhost::Init compares only the number of bodies, so a changed
// order here would put old poses on the wrong parts.
std::vector<engine::Transform*> RunRecorder::Bodies(const PlayerViewModel& player) {
  std::vector<engine::Transform*> bodies;
  for (engine::Rigidbody* body : player.Owner().GetComponentsInChildren<engine::Rigidbody>(true))
    bodies.push_back(&body->OwnerTransform());
  return bodies;
}

RunReplay RunRecorder::Replay() const {
  RunReplay replay = replay_;
  // Before the end the result stays empty, and Text() then leaves out the "expect" line.
  if (run_ && run_->State().Value() != InGameState::NotStarted &&
      run_->State().Value() != InGameState::Playing) {
    replay.result = run_->State().Value() == InGameState::Clear ? "Clear" : "Fail";
    // Truncated, not rounded: 406.9 points are written as 406.
    replay.score = static_cast<int>(std::trunc(run_->Player()->Score().Value()));
  }
  return replay;
}

void RunRecorder::OnDestroy() {
  if (paced_) --RunPacing::liveRuns;
  paced_ = false;
}

void RunRecorder::OnUpdate() {
  if (!run_) return;
  // The rate is fixed on the first update, so the stamps and the header's fps agree for the whole
  // run.
  if (!clockStarted_) replay_.fps = RunPacing::FramesPerSecond();
  clockStarted_ = true;
  const double now = clock_.Now(replay_.fps);
  if (recording_) {
    // The character updates before this recorder (it is built first), so these are this
    // frame's edges.
    const PlayerViewModel::InputEdges edges =
        player_ ? player_->FrameEdges() : PlayerViewModel::InputEdges{};
    // At 60 fps the first frame is at 2/60 = 0.0333 s and its press is stamped 0.0250. Both edges
    // of one frame get the same time, press first.
    if (edges.down) replay_.events.push_back({RunClock::Stamp(now, replay_.fps), true});
    if (edges.up) replay_.events.push_back({RunClock::Stamp(now, replay_.fps), false});
    // Checked after the edges, so input on the frame that ends the run is still in the replay.
    const InGameState state = run_->State().Value();
    if (state == InGameState::Clear || state == InGameState::Fail) End();
  }
  if (engine::Input::GetKeyDown(SaveKey)) SaveLastRun();
}

void RunRecorder::OnFixedStep() {
  if (!recording_ || bodies_.empty()) return;
  // Past the cap only the poses stop; input events are still recorded.
  if (poses_.Steps() >= BestRunStore::MaxSteps) return;
  for (const engine::Ref<engine::Transform>& body : bodies_) {
    // A body that is gone still writes seven values, at the origin and unrotated; skipping it
    // would shift every later pose in the flat array.
    const engine::Vec3 p = body ? body->Position() : engine::Vec3(0);
    const engine::Quat q = body ? body->Rotation() : engine::Quat(1, 0, 0, 0);
    poses_.values.insert(poses_.values.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
}

void RunRecorder::End() {
  // Cleared first, so End runs once and no later step adds poses.
  recording_ = false;
  const RunReplay replay = Replay();
  LastRunOf() = {replay.Text(), replay.stage};
  // The last run is already set by now, so failed runs and demonstrations can be saved by key as
  // well.
  if (counts_ && replay.result == "Clear")
    if (BestRunStore().Offer(replay.stage, {replay.score, LastRunOf().text, poses_}))
      engine::Log::Info("best run of " + replay.stage + " kept: " + std::to_string(replay.score));
}

const std::string& RunRecorder::LastRun() {
  return LastRunOf().text;
}

std::string RunRecorder::SaveLastRun() {
  const LastRunRecord& last = LastRunOf();
  if (last.text.empty()) {
    engine::Log::Info("no run has ended yet: nothing to save");
    return {};
  }
  const std::filesystem::path folder = engine::DataDirectory::Path() / ReplayFolder;
  // The error-code overload keeps a failure here from throwing outside the try block below.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  // UTC without colons, sixteen characters for a four-digit year, so it fits the buffer and a file
  // name.
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", std::gmtime(&now));
  // The stage becomes part of the file name, so a name that does not pass the check is replaced by
  // "run".
  const std::string stage = BestRunStore::IsFileSafeName(last.stage) ? last.stage : "run";
  try {
    const std::string path = SimpleFileSystem::SimpleSaveDataController(folder.string())
                                 .SaveText(stage + "-" + stamp + ".txt", last.text);
    engine::Log::Info("last run saved to " + path);
    return path;
  } catch (const std::system_error& e) {
    engine::Log::Error(std::string("the last run could not be saved: ") + e.what());
    return {};
  }
}
