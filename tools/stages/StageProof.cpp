// stage_proof: plays the stages headless as the game plays them, to prove each can be cleared.
//   stage_proof run ORDER FILE                one replay (an --input script); its report
//   stage_proof grid ORDER FILE [HALF]        share of the tuck × open-up grid (±HALF × 10 ms,
//                                             default 5) around the replay's timing that
//                                             clears, and the widest windows
//   stage_proof find ORDER [TRIALS] [SEED]    the stage bot's tries; of those that clear, the
//                                             one whose ±20 ms neighbourhood clears most,
//                                             moved to the middle of what clears within
//                                             ±40 ms, then ±100 ms; printed as a replay file
//   stage_proof scores ORDER FILE [HALF]      the grid's runs, one per line: the score of each
//                                             run that ended with the pose held (whatever the
//                                             clear score), -1 for the others; for choosing a
//                                             stage's clear score
//   stage_proof landing ORDER FILE            the frame at which the replay's character has
//                                             just come down and settled (a fifth of a second
//                                             into its rest, before the finish camera takes
//                                             over), or crashed; for pictures of the landing
//   stage_proof spread ORDER first|wide|notuck [TRIALS] [SEED]
//                                             timings as new players press them (default 250
//                                             tries, seed 1): the share that clears, the share
//                                             of the clears without a flip, how the others
//                                             fail and the most common way, and the scores of
//                                             the landings that held the pose
//   stage_proof survey ORDER [TRIALS] [SEED]  how the bot's tries end: cleared, failed with the
//                                             pose held (too low a score), failed the pose,
//                                             crashed, reached the goal, never ended; and the
//                                             scores of the landings
//   stage_proof reach ORDER [TRIALS] [SEED]   a search for a timing whose character touches the
//                                             stage's goal: the bot's tries, then steps of
//                                             40, 20 and 10 ms around the try that came
//                                             nearest; the nearest approach (m, from a body
//                                             part's centre to the goal's surface) and, when
//                                             one touched it, a replay file
// ORDER is a stage order (0..41). Set TMPDIR to a memory file system for speed: every run
// writes its own scratch data directory.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/StageBot.h"
#include "app/StageTrial.h"
#include "content/stages/TimingGrid.h"
#include "content/stages/TimingSpread.h"
#include "engine/core/FileReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {

// A clear that comes to rest on its feet: the torso within 25 degrees of vertical at the end
// (a sitting landing may hold the pose too, but is no picture of the jump).
bool ClearedStanding(const RunReport& r) {
  return StageRunCleared(r) && r.torsoLean <= 25;
}

std::string ReadFile(const char* path) {
  std::string text, error;
  if (!engine::FileReader::Read(path, text, error)) {
    std::fprintf(stderr, "stage_proof: %s\n", error.c_str());
    std::exit(1);
  }
  return text;
}

FlipTiming TimingOf(const std::string& script, const char* path) {
  std::string error;
  std::optional<FlipTiming> timing = FlipTiming::FromScript(script, &error);
  if (!timing) {
    std::fprintf(stderr, "stage_proof: %s: %s\n", path, error.c_str());
    std::exit(1);
  }
  return *timing;
}

int Usage() {
  std::fprintf(stderr,
               "usage: stage_proof run ORDER FILE | grid ORDER FILE [HALF] | "
               "find ORDER [TRIALS] [SEED]\n");
  return 2;
}

std::string Window(const TimingWindow& w) {
  char text[96];
  std::snprintf(text, sizeof text, "{\"from\":%.3f,\"to\":%.3f,\"ms\":%.0f}", w.from, w.to,
                w.Width() * 1000);
  return text;
}

// How near a run's character came to the stage's goal: the least distance (m) from the centre
// of any object under "Player" to the surface of the goal's balloon, over every frame; and the
// report. A guide for the search only (the touch itself is the physics contact).
struct Approach {
  double nearest = 1e9;
  RunReport report;
};

Approach ApproachToGoal(const FlipTiming& timing, StageTrialSettings settings) {
  Approach a;
  settings.onFrame = [&a](uint64_t) {
    const engine::GameObject* goal = engine::GameObject::FindWithTag("Goal");
    const engine::GameObject* player = engine::GameObject::FindByName("Player");
    if (!goal || !player) return;
    const engine::Vec3 centre = goal->GetTransform().Position();
    constexpr double radius = 0.3;  // m, the stages' balloons
    std::vector<const engine::Transform*> open{&player->GetTransform()};
    while (!open.empty()) {
      const engine::Transform* t = open.back();
      open.pop_back();
      for (int i = 0; i < t->ChildCount(); ++i) open.push_back(t->Child(i));
      const engine::Vec3 d = t->Position() - centre;
      a.nearest =
          std::min(a.nearest, std::sqrt(double(d.x * d.x + d.y * d.y + d.z * d.z)) - radius);
    }
  };
  a.report = RunStageTrial(timing, settings);
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  StageTrialSettings settings;
  settings.stageOrder = std::atoi(argv[2]);
  engine::Log::SetConsoleEnabled(false);
  if (command == "run" && argc == 4) {
    std::string error;
    const RunReport report = RunStageScript(ReadFile(argv[3]), argv[3], settings, &error);
    if (!error.empty()) std::fprintf(stderr, "stage_proof: %s\n", error.c_str());
    std::puts(report.Object().dump().c_str());
    return 0;
  }
  if (command == "grid" && (argc == 4 || argc == 5)) {
    const std::string script = ReadFile(argv[3]);
    const FlipTiming centre = TimingOf(script, argv[3]);
    const int half = argc == 5 ? std::atoi(argv[4]) : 5;
    const RunReport replay = RunStageScript(script, argv[3], settings);
    const TimingGridResult grid = MeasureTimingGrid(centre, 0.01, half, [&](const FlipTiming& t) {
      const RunReport r = RunStageTrial(t, settings);
      return GridRun{StageRunCleared(r), StageRunEnded(r)};
    });
    std::printf(
        "{\"order\":%d,\"stage\":\"%s\",\"state\":\"%s\",\"score\":%.1f,\"trials\":%d,"
        "\"cleared\":%d,\"unended\":%d,\"share\":%.3f,\"openWindow\":%s,\"jumpWindow\":%s}\n",
        settings.stageOrder, replay.run.stage.c_str(),
        replay.Object()["state"].get<std::string>().c_str(), replay.score, grid.trials, grid.landed,
        grid.unfinished, grid.Share(), Window(grid.openWindow).c_str(),
        Window(grid.jumpWindow).c_str());
    return 0;
  }
  if (command == "scores" && (argc == 4 || argc == 5)) {
    const FlipTiming centre = TimingOf(ReadFile(argv[3]), argv[3]);
    const int half = argc == 5 ? std::atoi(argv[4]) : 5;
    MeasureTimingGrid(centre, 0.01, half, [&](const FlipTiming& t) {
      const RunReport r = RunStageTrial(t, settings);
      const bool held = r.run.hasRun && r.isCheckPose && !r.crashed && !r.run.bossFell;
      std::printf("%.0f\n", held ? r.score : -1.f);
      return GridRun{held, StageRunEnded(r)};
    });
    return 0;
  }
  if (command == "landing" && argc == 4) {
    // The countdown shows after 1 s of rest; the landing picture is 0.8 s before that.
    uint64_t countdown = 0, crash = 0;
    settings.onFrame = [&](uint64_t frame) {
      const PlayerViewModel* player = engine::GameObject::FindComponent<PlayerViewModel>();
      if (!player || !player->GetModel()) return;
      if (!countdown && player->GetModel()->IsCountDown().Value()) countdown = frame;
      if (!crash && player->HasCrashed()) crash = frame;
    };
    const RunReport report = RunStageScript(ReadFile(argv[3]), argv[3], settings);
    const uint64_t landed = countdown ? countdown - settings.fps * 8 / 10
                            : crash   ? crash + 10
                                      : report.frames;
    std::printf("%llu\n", static_cast<unsigned long long>(landed));
    return 0;
  }
  if (command == "spread" && argc >= 4 && argc <= 6) {
    const std::string kind = argv[3];
    const TimingSpread spread = kind == "wide"     ? TimingSpread::Wide()
                                : kind == "notuck" ? TimingSpread::NeverTucks()
                                                   : TimingSpread::FirstTries();
    const int trials = argc >= 5 ? std::atoi(argv[4]) : 250;
    const uint64_t seed = argc == 6 ? std::strtoull(argv[5], nullptr, 10) : 1;
    // Failures by verdict; a landing that held the pose and still failed falls short of the
    // clear score (or the boss stood).
    std::map<std::string, int> failures;
    int cleared = 0, flipless = 0, unended = 0;
    std::string stage;
    // The scores of the runs that landed a flip with the pose held, whatever the clear score:
    // what a clear score between them would let through.
    std::vector<int> landings;
    for (const FlipTiming& t : spread.Draw(trials, seed)) {
      const RunReport r = RunStageTrial(t, settings);
      stage = r.run.stage;
      if (!StageRunEnded(r)) ++unended;
      if (r.verdict == RunVerdict::Landed && !r.run.bossFell)
        landings.push_back(static_cast<int>(r.score));
      if (StageRunCleared(r)) {
        ++cleared;
        flipless += r.flips == 0;
        continue;
      }
      const bool shortOfTarget =
          r.verdict == RunVerdict::Landed || (r.isCheckPose && r.verdict == RunVerdict::NoTuck);
      ++failures[shortOfTarget ? "scoreShort" : r.isClear ? "goal" : RunVerdictName(r.verdict)];
    }
    std::string worst = "none";
    int worstCount = 0;
    nlohmann::ordered_json ways;
    for (const auto& [way, count] : failures) {
      ways[way] = count;
      if (count > worstCount) worst = way, worstCount = count;
    }
    nlohmann::ordered_json j;
    j["order"] = settings.stageOrder;
    j["stage"] = stage;
    j["spread"] = kind;
    j["trials"] = trials;
    j["cleared"] = cleared;
    j["share"] = std::round(1000.0 * cleared / std::max(1, trials)) / 1000;
    j["flipless"] = flipless;
    j["unended"] = unended;
    j["mostCommonFailure"] = worst;
    j["failures"] = ways;
    std::sort(landings.begin(), landings.end());
    j["landings"] = landings;
    std::puts(j.dump().c_str());
    return 0;
  }
  if (command == "survey" && argc >= 3 && argc <= 5) {
    const int trials = argc >= 4 ? std::atoi(argv[3]) : 100;
    engine::Random::Seed(argc == 5 ? std::strtoull(argv[4], nullptr, 10) : 1);
    std::vector<FlipTiming> tries;
    for (int i = 0; i < trials; ++i) tries.push_back(i == 0 ? FlipTiming{} : StageBot::RandomTry());
    int cleared = 0, lowScore = 0, badPose = 0, crashed = 0, goal = 0, unended = 0;
    std::vector<float> landed;
    for (const FlipTiming& t : tries) {
      const RunReport r = RunStageTrial(t, settings);
      if (!StageRunEnded(r))
        ++unended;
      else if (r.isClear)
        ++goal;
      else if (r.crashed)
        ++crashed;
      else if (!r.isCheckPose)
        ++badPose;
      else if (StageRunCleared(r))
        ++cleared;
      else
        ++lowScore;
      if (StageRunEnded(r) && r.isCheckPose && !r.crashed) landed.push_back(r.score);
    }
    std::sort(landed.begin(), landed.end());
    auto at = [&](double q) {
      return landed.empty() ? 0.f : landed[static_cast<size_t>(q * (landed.size() - 1))];
    };
    std::printf(
        "{\"order\":%d,\"trials\":%d,\"cleared\":%d,\"lowScore\":%d,\"badPose\":%d,"
        "\"crashed\":%d,\"goal\":%d,\"unended\":%d,\"landedScores\":[%.0f,%.0f,%.0f,%.0f,%.0f]}\n",
        settings.stageOrder, trials, cleared, lowScore, badPose, crashed, goal, unended, at(0),
        at(0.25), at(0.5), at(0.75), at(1));
    return 0;
  }
  if (command == "reach" && argc >= 3 && argc <= 5) {
    const int trials = argc >= 4 ? std::atoi(argv[3]) : 200;
    engine::Random::Seed(argc == 5 ? std::strtoull(argv[4], nullptr, 10) : 1);
    std::vector<FlipTiming> tries;
    for (int i = 0; i < trials; ++i) tries.push_back(i == 0 ? FlipTiming{} : StageBot::RandomTry());
    // A timing with one of its presses or releases moved by `slip`; none when out of order.
    auto moved = [](FlipTiming t, double FlipTiming::*at,
                    double slip) -> std::optional<FlipTiming> {
      if (t.*at < 0) return std::nullopt;
      t.*at += slip;
      if (t.squatAt < 0 || t.releaseAt <= t.squatAt || (t.tuckAt >= 0 && t.tuckAt <= t.releaseAt) ||
          (t.openAt >= 0 && t.openAt <= t.tuckAt))
        return std::nullopt;
      return t;
    };
    constexpr double FlipTiming::*Presses[] = {&FlipTiming::squatAt, &FlipTiming::releaseAt,
                                               &FlipTiming::tuckAt, &FlipTiming::openAt};
    std::vector<FlipTiming> touching;
    FlipTiming best = tries.front();
    Approach nearest = ApproachToGoal(best, settings);
    auto consider = [&](const FlipTiming& t) {
      const Approach a = ApproachToGoal(t, settings);
      if (a.report.isClear) touching.push_back(t);
      const bool better = a.report.isClear != nearest.report.isClear ? a.report.isClear
                                                                     : a.nearest < nearest.nearest;
      if (better) best = t, nearest = a;
      return better;
    };
    for (const FlipTiming& t : tries) consider(t);
    // Nothing touched: steps of 40, 20 then 10 ms from the nearest approach.
    for (double step : {0.04, 0.02, 0.01})
      for (bool closer = true; closer && touching.empty();) {
        closer = false;
        for (double FlipTiming::*at : Presses)
          for (double slip : {-step, step})
            if (std::optional<FlipTiming> t = moved(best, at, slip))
              closer = consider(*t) || closer;
      }
    std::fprintf(stderr, "{\"order\":%d,\"touched\":%d,\"nearest\":%.3f}\n", settings.stageOrder,
                 static_cast<int>(touching.size()), nearest.nearest);
    if (touching.empty()) return 1;
    // Of the touching timings, the one that touches most often with one of its presses or
    // releases 20 ms off either way; then 10 ms moves while they touch more often.
    auto forgiving = [&](const FlipTiming& centre) {
      int n = 0;
      for (double FlipTiming::*at : Presses)
        for (double slip : {-0.02, 0.02})
          if (std::optional<FlipTiming> t = moved(centre, at, slip))
            n += RunStageTrial(*t, settings).isClear;
      return n;
    };
    int bestCount = -1;
    for (const FlipTiming& t : touching)
      if (const int n = forgiving(t); n > bestCount) best = t, bestCount = n;
    for (int step = 0; step < 12; ++step) {
      FlipTiming next = best;
      int nextCount = bestCount;
      for (double FlipTiming::*at : Presses)
        for (double slip : {-0.01, 0.01}) {
          std::optional<FlipTiming> t = moved(best, at, slip);
          if (!t || !RunStageTrial(*t, settings).isClear) continue;
          if (const int n = forgiving(*t); n > nextCount) next = *t, nextCount = n;
        }
      if (nextCount == bestCount) break;
      best = next, bestCount = nextCount;
    }
    const RunReport report = RunStageTrial(best, settings);
    std::printf(
        "# %s at stage order %d: a jump that touches the goal (%d of its 8 slips of 20 ms do\n"
        "# too). Found again by: TMPDIR=/dev/shm build/app/stage_proof reach %d %d %s\n",
        report.run.stage.c_str(), settings.stageOrder, bestCount, settings.stageOrder, trials,
        argc == 5 ? argv[4] : "1");
    std::printf("# expect: %s %.0f\n%s", report.Object()["state"].get<std::string>().c_str(),
                report.score, best.Script().c_str());
    return 0;
  }
  if (command == "find" && argc >= 3 && argc <= 5) {
    StageBot::Options options{.stageOrder = settings.stageOrder};
    if (argc >= 4) options.trials = std::atoi(argv[3]);
    if (argc == 5) options.seed = std::strtoull(argv[4], nullptr, 10);
    const StageBot::Result found = StageBot::Search(options);
    if (found.clears.empty()) {
      std::fprintf(stderr, "stage_proof: no clear of stage order %d in %d tries\n",
                   settings.stageOrder, found.trials);
      return 1;
    }
    // Of the clears, those that end standing when there are any; of these, the one most
    // forgiving of a slip: first each is played with one of its timings 20 ms off either way;
    // the best few are then played over a 5 x 5 grid of tuck and open-up 20 ms apart, and the
    // one that clears most of it wins (ties: the earlier try).
    std::vector<FlipTiming> standing;
    for (const FlipTiming& c : found.clears)
      if (ClearedStanding(RunStageTrial(c, settings))) standing.push_back(c);
    const bool standingOnly = !standing.empty();
    const std::vector<FlipTiming>& clears = standingOnly ? standing : found.clears;
    auto counts = [&](const FlipTiming& t) {
      const RunReport r = RunStageTrial(t, settings);
      return standingOnly ? ClearedStanding(r) : StageRunCleared(r);
    };
    struct Candidate {
      FlipTiming timing;
      int score = 0;
    };
    std::vector<Candidate> candidates;
    for (const FlipTiming& c : clears) {
      int around = 0;
      for (double FlipTiming::*at :
           {&FlipTiming::releaseAt, &FlipTiming::tuckAt, &FlipTiming::openAt})
        for (double slip : {-0.02, 0.02}) {
          FlipTiming t = c;
          if (t.*at < 0) continue;
          t.*at += slip;
          around += counts(t);
        }
      candidates.push_back({c, around});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    candidates.resize(std::min<size_t>(candidates.size(), 8));
    // Of a (2 half + 1)^2 grid of tuck and open-up 20 ms apart around the centre, the runs
    // that clear; an open-up that would come before its tuck counts as not clearing.
    auto clearsAround = [&](const FlipTiming& centre, int half = 2) {
      int n = 0;
      for (int i = -half; i <= half; ++i)
        for (int j = -half; j <= half; ++j) {
          FlipTiming t = centre;
          if (t.tuckAt >= 0) t.tuckAt += 0.02 * i;
          if (t.openAt >= 0) t.openAt += 0.02 * j;
          if (t.openAt >= 0 && t.openAt <= t.tuckAt) continue;
          n += counts(t);
        }
      return n;
    };
    for (Candidate& c : candidates) c.score = clearsAround(c.timing);
    Candidate best =
        *std::max_element(candidates.begin(), candidates.end(),
                          [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    // The winner's tuck and open-up then move 20 ms at a time toward the middle of what clears,
    // while a move clears more of the grid around it (at most 12 moves) and the centre itself
    // still clears: first over the ±40 ms grid, then over ±100 ms, the reach of a player's
    // slips that the proof table measures.
    for (int half : {2, 5}) {
      best.score = clearsAround(best.timing, half);
      for (int move = 0; move < 12; ++move) {
        Candidate next = best;
        for (double FlipTiming::*at : {&FlipTiming::tuckAt, &FlipTiming::openAt})
          for (double slip : {-0.02, 0.02}) {
            Candidate c = best;
            if (c.timing.*at < 0) continue;
            c.timing.*at += slip;
            if (!counts(c.timing)) continue;
            c.score = clearsAround(c.timing, half);
            if (c.score > next.score) next = c;
          }
        if (next.score == best.score) break;
        best = next;
      }
    }
    const RunReport report = RunStageTrial(best.timing, settings);
    std::printf("# %s at stage order %d, found by the stage bot (%d tries, seed %llu).\n",
                report.run.stage.c_str(), settings.stageOrder, found.trials,
                static_cast<unsigned long long>(options.seed));
    std::printf("# expect: %s %.0f\n%s", report.Object()["state"].get<std::string>().c_str(),
                report.score, best.timing.Script().c_str());
    return 0;
  }
  return Usage();
}
