#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/assets/DataDirectory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "persistence/PlatformDataPathProvider.h"
#include "persistence/SaveDataJson.h"
#include "persistence/SaveDataManager.h"
#include "tests/persistence/TempDir.h"

namespace {

constexpr int SavesPerWriter = 400;
constexpr int StagesSaved = 42;

// A second game instance on the same data folder: saves `SavesPerWriter` records of its own
// (every score and count carries `writer`), then exits 0, or 1 when a save failed.
[[noreturn]] void SaveRecords(int writer) {
  auto* store = engine::GameObject::Create()->AddComponent<SaveDataManager>();
  store->StartStore();
  for (int stage = 0; stage < StagesSaved; ++stage)
    store->UpdateScore("Stage" + std::to_string(stage), writer);
  bool failed = store->LastSaveFailed();
  for (int i = 0; i < SavesPerWriter; ++i) {
    store->UpdateSuccessCount(writer);
    failed = failed || store->LastSaveFailed();
  }
  ::_exit(failed ? 1 : 0);
}

}  // namespace

// Two processes save "StageProgress.json" into one folder at the same time while this one
// reads it over and over. Every read must be a complete record, never empty or torn, and
// neither writer may see a failed save.
TEST(StageProgressTwoProcessTest, TwoInstancesSavingIntoOneFolderNeverTearTheFile) {
  TempDir root;
  engine::DataDirectory::Set(root.Path());
  engine::Runtime runtime;
  const std::filesystem::path file =
      std::filesystem::path(SimpleFileSystem::PlatformDataPathProvider::GetDirectory()) /
      "StageProgress.json";
  std::filesystem::create_directories(file.parent_path());

  std::array<pid_t, 2> writers{};
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) SaveRecords(w + 1);
  }
  std::array<bool, 2> finished{};
  std::array<int, 2> status{};
  int reads = 0;
  int torn = 0;
  std::string example;
  while (!finished[0] || !finished[1]) {
    for (int w = 0; w < 2; ++w) {
      if (!finished[w] && ::waitpid(writers[w], &status[w], WNOHANG) == writers[w])
        finished[w] = true;
    }
    if (!std::filesystem::exists(file)) continue;
    ++reads;
    std::string reason;
    const std::string text = ReadFile(file);
    if (SaveDataJson::Read(text, &reason) && reason.empty()) continue;
    if (torn++ == 0) example = text.substr(0, 60);
  }
  engine::DataDirectory::Set({});
  for (int w = 0; w < 2; ++w) {
    EXPECT_TRUE(WIFEXITED(status[w]) && WEXITSTATUS(status[w]) == 0)
        << "writer " << w + 1 << " saw a failed save (status " << status[w] << ")";
  }
  EXPECT_GT(reads, 50) << "the reader hardly overlapped the writers";
  EXPECT_EQ(torn, 0) << torn << " of " << reads << " reads were not a whole record, e.g. \""
                     << example << "\"";
}
