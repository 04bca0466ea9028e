#include "app/StageBot.h"

#include <cmath>

#include "app/FlipBot.h"
#include "app/StageTrial.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

bool Cleared(const RunReport& r) {
  return r.run.hasRun && r.run.state == InGameState::Clear;
}

bool Better(const RunReport& a, const RunReport& b) {
  if (Cleared(a) != Cleared(b)) return Cleared(a);
  return a.score > b.score;
}

// Timings as the report prints them, in seconds with three decimals.
double Seconds(double t) {
  return std::round(t * 1000) / 1000;
}

}  // namespace

StageBot::Result StageBot::Search(const Options& options) {
  engine::Random::Seed(options.seed);
  const bool console = engine::Log::ConsoleEnabled();
  engine::Log::SetConsoleEnabled(false);  // hundreds of runs would repeat the same lines
  StageTrialSettings settings;
  settings.stageOrder = options.stageOrder;
  Result result;
  for (int i = 0; i < options.trials; ++i) {
    const FlipTiming timing = i == 0 ? FlipTiming{} : FlipBot::RandomTiming();
    const RunReport report = RunStageTrial(timing, settings);
    ++result.trials;
    result.cleared += Cleared(report);
    if (i == 0 || Better(report, result.best)) {
      result.best = report;
      result.timing = timing;
    }
  }
  result.found = Cleared(result.best);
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
