// The best clear of a stage: replaced only by a better score, kept whole through a kill in the
// middle of a write, and a file that does not read is moved aside (never lost) while the
// stage goes on without a best run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "persistence/BestRunStore.h"
#include "tests/persistence/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A run whose every pose float is `score` (so a torn file would show two scores in one).
BestRun RunScoring(int score, size_t steps = 200) {
  BestRun run;
  run.score = score;
  run.replay = "# Quorbelin replay\n# score " + std::to_string(score) + "\n# end\n";
  run.poses.bodies = 10;
  run.poses.values.assign(steps * 10 * PoseTrack::FloatsPerBody, static_cast<float>(score));
  return run;
}

std::vector<std::string> Aside(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
      names.push_back(entry.path().filename().string());
  return names;
}

class BestRunStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetConsoleEnabled(false); }
  void TearDown() override { engine::Log::SetConsoleEnabled(true); }
  TempDir dir;
  BestRunStore store{dir / "BestRuns"};
};

TEST_F(BestRunStoreTest, OnlyABetterScoreReplacesTheBestAndItReadsBackExactly) {
  EXPECT_FALSE(store.Load("FirstHop"));
  BestRun first = RunScoring(400);
  first.poses.values[3] = 0.1234567f;  // any float comes back to the bit
  EXPECT_TRUE(store.Offer("FirstHop", first));
  EXPECT_FALSE(store.Offer("FirstHop", RunScoring(400))) << "an equal score keeps the first";
  EXPECT_FALSE(store.Offer("FirstHop", RunScoring(390)));
  std::optional<BestRun> kept = store.Load("FirstHop");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->score, 400);
  EXPECT_EQ(kept->replay, first.replay);
  EXPECT_EQ(kept->poses.values, first.poses.values);
  EXPECT_EQ(kept->poses.Steps(), 200u);
  EXPECT_TRUE(store.Offer("FirstHop", RunScoring(410)));
  EXPECT_EQ(store.Load("FirstHop")->score, 410);
  EXPECT_TRUE(store.Offer("SofaFlip", RunScoring(100))) << "each stage has its own best";
  EXPECT_EQ(store.Load("FirstHop")->score, 410);
}

TEST_F(BestRunStoreTest, AStageNameThatIsNotAFileNameIsNeverUsedAsAPath) {
  for (const char* name : {"", "../StageProgress", "a/b", "Stage.run", "x\\y"}) {
    EXPECT_FALSE(store.Offer(name, RunScoring(1))) << name;
    EXPECT_FALSE(store.Load(name)) << name;
  }
  EXPECT_FALSE(fs::exists(dir / "StageProgress.run"));
}

// Each damaged file: the load answers nothing, the file is moved aside with its bytes, and a
// new best can be stored in its place.
TEST_F(BestRunStoreTest, ADamagedFileIsMovedAsideAndTheStagePlaysWithoutIt) {
  const std::vector<uint8_t> good = BestRunStore::Encode(RunScoring(300, 3));
  std::vector<uint8_t> nan = good;
  const float notANumber = std::nanf("");
  std::memcpy(nan.data() + nan.size() - 4, &notANumber, 4);
  std::vector<uint8_t> otherFormat = good;
  otherFormat[4] = 9;
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
      {"a byte too many", longer},
      {"another format", otherFormat},
      {"a pose that is not a number", nan},
  };
  fs::create_directories(store.Directory());
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const fs::path file = fs::path(store.Directory()) / "FirstHop.run";
    WriteFile(file, std::string(bytes.begin(), bytes.end()));
    const size_t asideBefore = Aside(store.Directory()).size();
    EXPECT_FALSE(store.Load("FirstHop"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Aside(store.Directory()).size(), asideBefore + 1);
    EXPECT_TRUE(store.Offer("FirstHop", RunScoring(5)));
    EXPECT_EQ(store.Load("FirstHop")->score, 5);
  }
}

// A child process offering ever better runs is killed with SIGKILL at random moments; after
// each kill the best run reads whole (every pose float equal to its score) and never goes
// back to a lower score.
TEST_F(BestRunStoreTest, AKillDuringAWriteLeavesTheOldBestOrTheNewWhole) {
  std::mt19937 random(25);
  std::uniform_int_distribution<int> delayMicroseconds(300, 8000);
  // Every fourth child lives longer: a slow one (a loaded machine, a sanitizer build) spends
  // short lives starting up and would never get as far as a write.
  std::uniform_int_distribution<int> longerMicroseconds(20000, 150000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int kills = 0, lastSeen = -1, advances = 0;
  while ((kills < 100 || advances < 5) && std::chrono::steady_clock::now() < deadline) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::optional<BestRun> start = store.Load("FirstHop");
      for (int score = start ? start->score + 1 : 1;; ++score)
        store.Offer("FirstHop", RunScoring(score));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(
        kills % 4 == 3 ? longerMicroseconds(random) : delayMicroseconds(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ++kills;
    const fs::path file = fs::path(store.Directory()) / "FirstHop.run";
    if (!fs::exists(file)) {
      ASSERT_EQ(lastSeen, -1) << "the best run vanished after kill " << kills;
      continue;
    }
    std::string error;
    const std::string bytes = ReadFile(file);
    const std::optional<BestRun> run =
        BestRunStore::Decode(std::vector<uint8_t>(bytes.begin(), bytes.end()), error);
    ASSERT_TRUE(run) << "kill " << kills << " left a torn file: " << error;
    for (float f : run->poses.values) ASSERT_EQ(f, static_cast<float>(run->score));
    ASSERT_GE(run->score, lastSeen);
    if (run->score > lastSeen && lastSeen >= 0) ++advances;
    lastSeen = run->score;
  }
  EXPECT_GE(kills, 50);
  EXPECT_GE(advances, 5);
  EXPECT_TRUE(Aside(store.Directory()).empty());
}

}  // namespace
