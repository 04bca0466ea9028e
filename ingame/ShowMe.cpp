/*
 * Picks the run a stage's demonstration plays and carries it over the rebuild of the scene. Find
 * tries the stored best run, then the committed script, then the runs remembered this session, and
 * returns at the first that fits. Play puts the run in a slot that is a function-local static, so
 * it outlives the scene that asked, and TakeRequest empties that slot.
 */
#include "ingame/ShowMe.h"

#include <map>

#include "engine/assets/ResourceStore.h"
#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "foundation/GameVersion.h"
#include "ingame/SceneReload.h"
#include "persistence/BestRunStore.h"
#include "shell/UIManager.h"
#include "shell/panels/LostPanel.h"

namespace {

// One slot for the whole process: a second request made before the first is taken replaces it.
std::optional<ShowMeRun>& Pending() {
  static std::optional<ShowMeRun> pending;
  return pending;
}

std::map<std::string, ShowMeRun>& Found() {
  static std::map<std::string, ShowMeRun> found;
  return found;
}

// The committed replay: an input script of presses and releases on the replay clock, as the
// stage bot found it.
std::optional<ShowMeRun> CommittedReplay(const std::string& stage) {
  const std::filesystem::path file =
      engine::ResourceStore::Default().Root() / ShowMe::replayFolder / (stage + ".txt");
  std::string text, error;
  // A file that cannot be read passes in silence; one that reads but does not parse as a script is
  // logged below.
  if (!engine::FileReader::Read(file, text, error, RunReplay::MaxBytes)) return std::nullopt;
  std::optional<ShowMeRun> run = ShowMe::FromScript(stage, "replay", text, file.string(), error);
  if (!run) engine::Log::Warning("show me: " + error);
  return run;
}

}  // namespace

std::optional<ShowMeRun> ShowMe::Find(const std::string& stage) {
  // The name becomes part of a file path, so it is checked before the store or the replay folder
  // is used.
  if (!BestRunStore::IsFileSafeName(stage)) return std::nullopt;
  if (std::optional<BestRun> best = BestRunStore().Load(stage)) {
    std::string error;
    std::optional<RunReplay> replay = RunReplay::Parse(best->replay, "best run", error);
    // The same presses can end differently in another version or stage, so a mismatch falls
    // through to the committed script.
    if (replay && replay->version == GameVersion && replay->stage == stage) {
      return ShowMeRun{.stage = stage,
                       .source = "best",
                       .seed = replay->seed,
                       .fps = replay->fps,
                       .events = replay->events};
    }
  }
  if (std::optional<ShowMeRun> committed = CommittedReplay(stage)) return committed;
  if (auto found = Found().find(stage); found != Found().end()) return found->second;
  return std::nullopt;
}

std::optional<ShowMeRun> ShowMe::FromScript(const std::string& stage, const std::string& source,
                                            const std::string& text, const std::string& sourceName,
                                            std::string& error) {
  engine::ScriptedInput script;
  if (!script.LoadText(text, sourceName, error)) return std::nullopt;
  ShowMeRun run;
  run.stage = stage;
  run.source = source;
  for (const engine::ScriptedInput::Timed& t : script.Events()) {
    // Other keys are dropped; of the Space events, whatever is not a KeyDown counts as a release.
    if (t.event.name != "Space") continue;
    run.events.push_back({t.time, t.event.kind == engine::InputEvent::Kind::KeyDown});
  }
  return run;
}

void ShowMe::Remember(const ShowMeRun& run) {
  Found()[run.stage] = run;
}

void ShowMe::Request(ShowMeRun run) {
  Pending() = std::move(run);
}

void ShowMe::Play(ShowMeRun run) {
  engine::Log::Info(std::string(PlayLog) + run.stage + " (" + run.source + ")");
  Request(std::move(run));
  UIManager::Instance().HidePanel<LostPanel>();
  ReloadActiveScene();
}

std::optional<ShowMeRun> ShowMe::TakeRequest() {
  std::optional<ShowMeRun> run = std::move(Pending());
  // A moved-from optional still holds a value, so without the reset the next scene would find a
  // request again.
  Pending().reset();
  return run;
}
