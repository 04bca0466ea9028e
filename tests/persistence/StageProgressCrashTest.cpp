#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/assets/DataDirectory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "persistence/PlatformDataPathProvider.h"
#include "persistence/SaveDataJson.h"
#include "persistence/SaveDataManager.h"
#include "tests/persistence/TempDir.h"

namespace {

constexpr int StageEntries = 42;

// The child: continues from the file on disk and saves forever, one change per save. Each save
// raises SuccessCount by one and rewrites one stage's score to the same number.
[[noreturn]] void SaveForever() {
  engine::Runtime runtime;
  auto* store = engine::GameObject::Create()->AddComponent<SaveDataManager>();
  store->StartStore();
  for (;;) {
    const int next = store->GetSuccessCount() + 1;
    store->UpdateScore("Stage" + std::to_string(next % StageEntries), next);
    store->UpdateSuccessCount(next);
  }
}

}  // namespace

// A child process saving "StageProgress.json" in a loop is killed with SIGKILL at random
// moments. After every kill the file must parse as a complete record, the old or the new one:
// never torn, never older than a record already seen.
TEST(StageProgressCrashTest, AKillAtAnyMomentLeavesACompleteRecordOldOrNew) {
  TempDir root;
  engine::DataDirectory::Set(root.Path());
  const std::filesystem::path file =
      std::filesystem::path(SimpleFileSystem::PlatformDataPathProvider::GetDirectory()) /
      "StageProgress.json";

  std::mt19937 random(20241223);
  // Lives up to 40 ms: a save is a write, a flush and a rename with the folder flushed, which
  // takes a few milliseconds on a busy disk under the sanitizers.
  std::uniform_int_distribution<int> delayMicroseconds(200, 40000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
  int kills = 0;
  int lastSeen = -1;
  int advances = 0;
  // At least 300 kills, and more while too few of them caught the child after a save: a
  // slow child (a loaded machine, a sanitizer build) spends most short lives starting up.
  while ((kills < 300 || advances < 10) && std::chrono::steady_clock::now() < deadline) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever();
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own, status " << status;
    ++kills;

    if (!std::filesystem::exists(file)) {
      ASSERT_EQ(lastSeen, -1) << "the file vanished after kill " << kills;
      continue;
    }
    std::string reason;
    const std::optional<SaveData> record = SaveDataJson::Read(ReadFile(file), &reason);
    ASSERT_TRUE(record) << "kill " << kills << " left an unreadable file: " << reason;
    ASSERT_GE(record->SuccessCount, lastSeen) << "kill " << kills << " lost a saved record";
    if (record->SuccessCount > lastSeen && lastSeen >= 0) ++advances;
    lastSeen = record->SuccessCount;
  }
  engine::DataDirectory::Set({});
  EXPECT_GE(kills, 100) << "too few kills inside the time bound";
  // The children really were saving: progress moved on across many kills (how many depends on
  // how busy the machine is, so only a floor that a loaded machine still reaches).
  EXPECT_GE(advances, 10);
}
