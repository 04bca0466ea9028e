#include "app/StageBot.h"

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
  for (int i = 0; i < options.trials; ++i) {
    const FlipTiming& timing = tries[i];
    const RunReport report = RunStageTrial(timing, settings);
    ++result.trials;
    if (StageRunCleared(report)) {
      ++result.cleared;
      result.clears.push_back(timing);
    }
    if (i == 0 || Better(report, result.best)) {
      result.best = report;
      result.timing = timing;
    }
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
