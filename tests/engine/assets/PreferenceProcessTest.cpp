// The preference file across processes: what one process committed, the next one reads, even
// when the writer was killed with SIGKILL in the middle of its work.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/assets/PreferenceStore.h"
#include "tests/engine/assets/AssetsFixture.h"

extern char** environ;

namespace {

class PreferenceProcessTest : public assets_test::TempDirTest {
 protected:
  std::filesystem::path File() const { return Dir() / "prefs.sqlite"; }

  // Starts the helper with `args`; its standard output comes back through `out`.
  pid_t Spawn(std::vector<std::string> args, int& out) {
    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    args.insert(args.begin(), PREFS_HELPER);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, PREFS_HELPER, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    out = pipeFds[0];
    return pid;
  }

  static std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(fd);
    return text;
  }

  // Runs the helper to the end; answers its output, and its exit status through `status`.
  std::string Run(std::vector<std::string> args, int* status = nullptr) {
    int out = -1;
    pid_t pid = Spawn(std::move(args), out);
    std::string text = ReadAll(out);
    int raw = 0;
    waitpid(pid, &raw, 0);
    if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return text;
  }
};

TEST_F(PreferenceProcessTest, ValuesWrittenByOneProcessAreReadByTheNext) {
  const std::string file = File().string();
  struct Case {
    const char* key;
    const char* type;
    const char* value;
    const char* read;
  } cases[] = {
      {"coins", "int", "1250", "int 1250\n"},
      {"volume", "float", "0.75", "float 0.75\n"},
      {"skin", "string", "Skin_3", "string Skin_3\n"},
  };
  for (const Case& c : cases) {
    int status = -1;
    Run({"set", file, c.key, c.type, c.value}, &status);
    EXPECT_EQ(status, 0) << c.key;
  }
  for (const Case& c : cases) EXPECT_EQ(Run({"get", file, c.key}), c.read);
  EXPECT_EQ(Run({"get", file, "never-written"}), "missing\n");

  auto store = engine::PreferenceStore::OpenFile(File());
  EXPECT_EQ(store->GetInt("coins"), 1250);
  EXPECT_EQ(store->GetFloat("volume"), 0.75f);
  EXPECT_EQ(store->GetString("skin"), "Skin_3");
}

TEST_F(PreferenceProcessTest, KillingAWriterNeverLosesACommittedValue) {
  constexpr int Rounds = 25;
  constexpr int MaxLinesPerRound = 400;
  std::mt19937 random(20240601);
  const auto start = std::chrono::steady_clock::now();
  int lastCommitted = 0;
  for (int round = 0; round < Rounds; ++round) {
    int out = -1;
    pid_t pid = Spawn({"count", File().string()}, out);
    // Let it commit a random number of values, then kill it wherever it is.
    const int wanted = std::uniform_int_distribution<int>(1, MaxLinesPerRound)(random);
    std::string text;
    char buffer[256];
    while (std::count(text.begin(), text.end(), '\n') < wanted) {
      ssize_t n = read(out, buffer, sizeof buffer);
      ASSERT_GT(n, 0) << "the writer stopped early in round " << round;
      text.append(buffer, n);
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    text += ReadAll(out);  // lines printed before the kill were committed too

    const size_t end = text.rfind('\n');
    const size_t begin = text.rfind('\n', end - 1);
    const int reported = std::stoi(text.substr(begin == std::string::npos ? 0 : begin + 1));
    ASSERT_GT(reported, lastCommitted);
    lastCommitted = reported;

    auto store = engine::PreferenceStore::OpenFile(File());
    ASSERT_TRUE(store->IsPersistent());
    const int counter = store->GetInt("counter");
    // Every reported value is there; at most the one being written when killed is extra.
    EXPECT_GE(counter, reported) << "round " << round;
    EXPECT_LE(counter, reported + 1) << "round " << round;
    // label is committed before counter, so it is never behind it.
    const int label = std::stoi(store->GetString("label", "-1"));
    EXPECT_TRUE(label == counter || label == counter + 1) << label << " vs " << counter;
    lastCommitted = counter;
    ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
  }
  EXPECT_TRUE(Problems().empty()) << Problems().front();
  for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
  }
}

}  // namespace
