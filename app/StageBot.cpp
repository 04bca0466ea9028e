#include "app/StageBot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/FlipBot.h"
#include "app/StageTrial.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// Timings as the report prints them, in seconds with three decimals.
double Seconds(double t) {
  return std::round(t * 1000) / 1000;
}

bool Better(const RunReport& a, const RunReport& b) {
  if (StageRunCleared(a) != StageRunCleared(b)) return StageRunCleared(a);
  return a.score > b.score;
}

// How near a run came to clearing: a clear, then a held landing, then the score.
bool Nearer(const RunReport& a, const RunReport& b) {
  const auto held = [](const RunReport& r) { return r.isCheckPose && !r.crashed && r.flips > 0; };
  if (StageRunCleared(a) != StageRunCleared(b)) return StageRunCleared(a);
  if (held(a) != held(b)) return held(a);
  return a.score > b.score;
}

// The coarse grid: the squat held 0.35 or 0.5 s, the tuck 0.2..0.4 s after the jump, held
// 0.3..0.75 s.
std::vector<FlipTiming> CoarseGrid() {
  std::vector<FlipTiming> grid;
  for (double hold : {0.35, 0.5})
    for (double after : {0.2, 0.3, 0.4})
      for (double held : {0.3, 0.45, 0.6, 0.75}) {
        FlipTiming t;
        t.releaseAt = t.squatAt + hold;
        t.tuckAt = t.releaseAt + after;
        t.openAt = t.tuckAt + held;
        grid.push_back(t);
      }
  return grid;
}

// The timings one step away: the tuck, the open-up, both together and the whole jump, each
// earlier and later.
std::vector<FlipTiming> Neighbours(const FlipTiming& c, double step) {
  std::vector<FlipTiming> near;
  for (double d : {-step, step}) {
    FlipTiming t = c;
    if (t.openAt >= 0) {
      t.openAt += d;
      if (t.openAt > t.tuckAt) near.push_back(t);
    }
    t = c;
    if (t.tuckAt >= 0) {
      t.tuckAt += d;
      if (t.tuckAt > t.releaseAt && (t.openAt < 0 || t.openAt > t.tuckAt)) near.push_back(t);
      if (t.openAt >= 0) t.openAt += d;
      near.push_back(t);
    }
    t = c;
    t.releaseAt += d;
    if (t.tuckAt >= 0) t.tuckAt += d;
    if (t.openAt >= 0) t.openAt += d;
    if (t.releaseAt > t.squatAt) near.push_back(t);
  }
  return near;
}

}  // namespace

FlipTiming StageBot::RandomTry() {
  FlipTiming t = FlipBot::RandomTiming();
  if (engine::Random::Value() < 1.f / 3) {
    const double wait = engine::Random::Range(0.f, 3.5f);
    t.squatAt += wait;
    t.releaseAt += wait;
    if (t.tuckAt >= 0) t.tuckAt += wait;
    if (t.openAt >= 0) t.openAt += wait;
  }
  return t;
}

StageBot::Result StageBot::Search(const Options& options) {
  engine::Random::Seed(options.seed);
  const bool console = engine::Log::ConsoleEnabled();
  engine::Log::SetConsoleEnabled(false);  // hundreds of runs would repeat the same lines
  StageTrialSettings settings;
  settings.stageOrder = options.stageOrder;
  // Every try is drawn before any is played: each run seeds the game's random source as the
  // game does, which must not change the tries that follow.
  std::vector<FlipTiming> tries;
  for (int i = 0; i < options.trials; ++i) tries.push_back(i == 0 ? FlipTiming{} : RandomTry());
  Result result;
  struct Played {
    FlipTiming timing;
    RunReport report;
  };
  std::vector<Played> played;
  auto play = [&](const FlipTiming& timing) {
    const RunReport report = RunStageTrial(timing, settings);
    ++result.trials;
    if (StageRunCleared(report)) {
      ++result.cleared;
      result.clears.push_back(timing);
    }
    if (played.empty() || Better(report, result.best)) {
      result.best = report;
      result.timing = timing;
    }
    played.push_back({timing, report});
  };
  for (const FlipTiming& timing : tries) play(timing);
  if (options.refine && result.cleared == 0)
    for (const FlipTiming& timing : CoarseGrid()) play(timing);
  // Rounds around the three nearest runs so far, 80, 40 then 20 ms away.
  for (double step : {0.08, 0.04, 0.02}) {
    if (!options.refine || result.cleared > 0) break;
    std::vector<Played> nearest = played;
    std::stable_sort(nearest.begin(), nearest.end(),
                     [](const Played& a, const Played& b) { return Nearer(a.report, b.report); });
    nearest.resize(std::min<size_t>(nearest.size(), 3));
    for (const Played& centre : nearest)
      for (const FlipTiming& timing : Neighbours(centre.timing, step)) play(timing);
  }
  result.found = StageRunCleared(result.best);
  engine::Log::SetConsoleEnabled(console);
  return result;
}

std::string StageBot::ToJson(const Result& r) {
  nlohmann::ordered_json j;
  j["found"] = r.found;
  j["trials"] = r.trials;
  j["cleared"] = r.cleared;
  j["squatAt"] = Seconds(r.timing.squatAt);
  j["releaseAt"] = Seconds(r.timing.releaseAt);
  j["tuckAt"] = Seconds(r.timing.tuckAt);
  j["openAt"] = Seconds(r.timing.openAt);
  j["input"] = r.timing.Script();
  const nlohmann::ordered_json report = r.best.Object();
  for (auto field = report.begin(); field != report.end(); ++field) j[field.key()] = *field;
  return j.dump();
}
