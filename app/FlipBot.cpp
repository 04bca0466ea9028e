/*
 * Random search for a good flip: Search seeds the random source, draws a timing per try, runs it
 * through RunFlipTrial and keeps the best landing, which ToJson prints.
 */
#include "app/FlipBot.h"

#include <cstdio>

#include "engine/core/Random.h"

FlipBot::Result FlipBot::Search(const Options& options) {
  // Reseeds the shared random source, so the same options draw the same sequence of timings.
  engine::Random::Seed(options.seed);
  FlipTrialSettings settings;
  settings.style = options.style;
  Result best;
  for (int i = 0; i < options.trials; ++i) {
    const FlipTiming t = RandomTiming();
    const FlipOutcome o = RunFlipTrial(t, settings);
    ++best.trials;
    if (!o.Landed()) continue;
    ++best.landed;
    // The found test lets the first landing in whatever its score; after that only a higher score
    // replaces it, so ties keep the earlier timing.
    if (!best.found || o.score > best.outcome.score) {
      best.timing = t;
      best.outcome = o;
      best.found = true;
    }
  }
  return best;
}

FlipTiming FlipBot::RandomTiming() {
  // The squat pressed when the shipped timing does and held 0.2..0.7 s, a press 0.15..0.6 s
  // after take-off, held or released 0.1..0.9 s later (a quarter of the tries hold the tuck).
  FlipTiming t;
  // Each time builds on the one before. With squatAt at 1.0, release falls in 1.2..1.7 and tuck in
  // 1.35..2.3.
  t.releaseAt = t.squatAt + engine::Random::Range(0.2f, 0.7f);
  t.tuckAt = t.releaseAt + engine::Random::Range(0.15f, 0.6f);
  // -1 stands for a press that is held. The last Range call is skipped then, so reordering these
  // draws changes what a seed produces.
  t.openAt = engine::Random::Value() < 0.25f ? -1 : t.tuckAt + engine::Random::Range(0.1f, 0.9f);
  return t;
}

std::string FlipBot::ToJson(const Result& r) {
  auto b = [](bool v) { return v ? "true" : "false"; };
  // snprintf cuts the line at the buffer size; a longer format needs a larger buffer.
  char line[512];
  std::snprintf(line, sizeof line,
                "{\"found\":%s,\"trials\":%d,\"landed\":%d,\"squatAt\":%.3f,\"releaseAt\":%.3f,"
                "\"tuckAt\":%.3f,\"openAt\":%.3f,\"score\":%.2f,\"flips\":%d,\"isCheckPose\":%s}",
                b(r.found), r.trials, r.landed, r.timing.squatAt, r.timing.releaseAt,
                r.timing.tuckAt, r.timing.openAt, r.outcome.score, r.outcome.flips,
                b(r.outcome.isCheckPose));
  return line;
}
