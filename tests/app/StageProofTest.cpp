// Every stage of the table can be cleared, and no run of any stage is stuck. Each stage has a
// committed replay (tests/app/replays/<StageName>.txt, found by the stage bot with
// tools/stages/replays.sh) whose header line "# expect: Clear <score>" says how it ends. The
// replays are played headless as the game plays them (the game scene at the stage's first
// order, 60 frames per second, the random source seeded 1), in-process through RunStageScript.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/StageBot.h"
#include "app/StageTrial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "ingame/gimmicks/CarItem.h"
#include "masterdata/MasterDataAssets.h"

namespace {

namespace fs = std::filesystem;

const fs::path ReplayDir = QUORBELIN_REPLAYS_DIR;

struct Replay {
  std::string stage;
  std::string script;
  std::string state;  // as the header expects it
  float score = 0;
};

// The stage names that have a replay file, in name order (read when the tests are listed).
std::vector<std::string> ReplayedStages() {
  std::vector<std::string> names;
  for (const fs::directory_entry& file : fs::directory_iterator(ReplayDir))
    if (file.path().extension() == ".txt") names.push_back(file.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

Replay ReadReplay(const std::string& stage) {
  Replay r;
  r.stage = stage;
  std::ifstream in(ReplayDir / (stage + ".txt"));
  std::stringstream text;
  text << in.rdbuf();
  r.script = text.str();
  std::istringstream lines(r.script);
  for (std::string line; std::getline(lines, line);) {
    const std::string key = "# expect: ";
    if (line.rfind(key, 0) == 0) std::istringstream(line.substr(key.size())) >> r.state >> r.score;
  }
  return r;
}

// The first stage order that plays `stage`; -1 when none does.
int FirstOrderOf(const std::string& stage) {
  auto stages = MasterDataAssets::StageNormal();
  auto orders = MasterDataAssets::StageNormalOrder();
  int id = -1;
  for (const auto& s : stages->Values)
    if (s.StageName == stage) id = s.StageId;
  int first = -1;
  for (const auto& o : orders->Values)
    if (o.StageId == id && (first < 0 || o.OrderId < first)) first = o.OrderId;
  return first;
}

const char* StateName(const RunReport& r) {
  return InGameStateName(r.run.state);
}

class QuietLog : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetConsoleEnabled(false); }
  void TearDown() override { engine::Log::SetConsoleEnabled(true); }
};

using StageTableTest = QuietLog;

TEST_F(StageTableTest, EveryStageOfTheTableHasAReplayAndEveryReplayAStage) {
  std::set<std::string> table;
  const auto stages = MasterDataAssets::StageNormal();
  for (const auto& s : stages->Values) table.insert(s.StageName);
  const std::vector<std::string> replays = ReplayedStages();
  EXPECT_EQ(std::set<std::string>(replays.begin(), replays.end()), table);
  EXPECT_EQ(table.size(), 28u);
}

// The bot answers the same best twice with the same seed, on a stage whose cars' intervals come
// from the random source that its own tries are drawn from.
TEST_F(StageTableTest, TheStageBotIsDeterministicOnAStageWithCars) {
  const StageBot::Options options{.seed = 7, .trials = 6, .stageOrder = FirstOrderOf("Crosswalk")};
  const std::string first = StageBot::ToJson(StageBot::Search(options));
  EXPECT_EQ(StageBot::ToJson(StageBot::Search(options)), first);
}

class StageReplayTest : public QuietLog, public ::testing::WithParamInterface<std::string> {};

TEST_P(StageReplayTest, TheReplayClearsTheStageWithTheScoreItExpectsBitForBit) {
  const Replay replay = ReadReplay(GetParam());
  ASSERT_EQ(replay.state, "Clear") << "the replay's header says how it ends";
  StageTrialSettings settings;
  settings.stageOrder = FirstOrderOf(replay.stage);
  ASSERT_GE(settings.stageOrder, 0);
  std::string error;
  const RunReport first = RunStageScript(replay.script, replay.stage, settings, &error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(first.run.stage, replay.stage);
  EXPECT_STREQ(StateName(first), "Clear");
  EXPECT_EQ(first.score, replay.score);
  EXPECT_EQ(first.run.highScore, static_cast<int>(replay.score));
  EXPECT_EQ(first.run.panel, "WinPanel");
  // A second play of the same replay is the same run to the last bit, whatever the random
  // source held before it (the trial seeds it as the game does).
  engine::Random::Seed(987654321);
  const RunReport second = RunStageScript(replay.script, replay.stage, settings);
  EXPECT_EQ(second.ToJson(), first.ToJson());
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageReplayTest, ::testing::ValuesIn(ReplayedStages()),
                         [](const auto& info) { return info.param; });

// What a run leaves in the scene, watched every frame.
struct Watch {
  float lowestBody = 1e9f;               // m, the lowest any body of the scene came
  double oldestCar = 0;                  // s, the longest any car lived
  std::map<uint64_t, uint64_t> carBorn;  // car object id -> frame first seen
};

void Observe(Watch& w, uint64_t frame, double frameSeconds) {
  std::set<uint64_t> alive;
  for (engine::Transform* root : engine::SceneManager::ActiveScene().Roots()) {
    for (engine::Rigidbody* body : root->Owner().GetComponentsInChildren<engine::Rigidbody>())
      w.lowestBody = std::min(w.lowestBody, body->Position().y);
    for (CarItem* car : root->Owner().GetComponentsInChildren<CarItem>()) {
      const uint64_t id = car->Owner().Id();
      alive.insert(id);
      auto [at, added] = w.carBorn.emplace(id, frame);
      w.oldestCar = std::max(w.oldestCar, (frame - at->second) * frameSeconds);
    }
  }
  std::erase_if(w.carBorn, [&](const auto& car) { return !alive.count(car.first); });
}

class StageRunEndsTest : public QuietLog, public ::testing::WithParamInterface<std::string> {};

// Timings around the replay's that a player might also try: the replay itself, never tucking,
// holding the tuck to the ground, opening at once, and all of it 1.5 s later.
std::vector<FlipTiming> Variants(const FlipTiming& replay) {
  FlipTiming noTuck = replay, holdTuck = replay, openEarly = replay, late = replay;
  noTuck.tuckAt = noTuck.openAt = -1;
  holdTuck.openAt = -1;
  openEarly.openAt = openEarly.tuckAt + 0.05;
  for (double* t : {&late.squatAt, &late.releaseAt, &late.tuckAt, &late.openAt})
    if (*t >= 0) *t += 1.5;  // a negative time stays "never"
  return {replay, noTuck, holdTuck, openEarly, late};
}

TEST_P(StageRunEndsTest, EveryRunEndsInBoundedTimeCarsAreRemovedAndNothingFallsForEver) {
  const Replay replay = ReadReplay(GetParam());
  const std::optional<FlipTiming> timing = FlipTiming::FromScript(replay.script);
  ASSERT_TRUE(timing.has_value());
  StageTrialSettings settings;
  settings.stageOrder = FirstOrderOf(replay.stage);
  settings.maxSeconds = 16;  // s: the slowest way to end (a jump at 2 s, 6 s to land and settle)
  for (const FlipTiming& t : Variants(*timing)) {
    SCOPED_TRACE(t.Script());
    Watch watch;
    settings.onFrame = [&](uint64_t frame) { Observe(watch, frame, 1.0 / settings.fps); };
    const RunReport report = RunStageTrial(t, settings);
    EXPECT_TRUE(StageRunEnded(report))
        << "still " << StateName(report) << " after " << settings.maxSeconds << " s";
    EXPECT_LE(watch.oldestCar, CarItem::Lifetime + 0.05) << "a car outlived its time";
    EXPECT_GT(watch.lowestBody, -9.f) << "a body fell through the kill floor";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageRunEndsTest, ::testing::ValuesIn(ReplayedStages()),
                         [](const auto& info) { return info.param; });

}  // namespace
