// SIGTERM and SIGINT end the real game process within a frame or so, in every mode, with its
// stores written and the usual exit status (128 + the signal). The run goes through the
// launch flow (privacy, start bar, main screen), whose music starts the sound system: once
// that has run, a signal used to be turned into a quit event that a headless run never read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Ended {
  bool ended = false;  // false: still running after the wait (then killed)
  int status = 0;
};

// Waits up to `limit` for the child; kills it when it outlives that.
Ended WaitFor(pid_t child, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return {true, status};
    if (Clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return {false, status};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

pid_t Launch(const std::vector<std::string>& args, const fs::path& log) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(fd, 1);
  ::dup2(fd, 2);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

class SignalTest : public ::testing::Test {
 protected:
  SignalTest() {
    dir = fs::temp_directory_path() / ("quorbelin-signal-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~SignalTest() override { fs::remove_all(dir); }

  void Check(bool headless) {
    struct Case {
      int signal;
      int status;
    };
    for (const Case c : {Case{SIGTERM, 143}, Case{SIGINT, 130}}) {
      SCOPED_TRACE(strsignal(c.signal));
      fs::remove_all(dir / "data");
      std::vector<std::string> args = {QUORBELIN_GAME, "--lang", "en", "--data-dir",
                                       (dir / "data").string()};
      if (headless) args.push_back("--headless");
      const pid_t game = Launch(args, dir / "log.txt");
      // Long enough for the launch flow to reach the music of the start screen.
      std::this_thread::sleep_for(std::chrono::seconds(3));
      ASSERT_EQ(::waitpid(game, nullptr, WNOHANG), 0) << "the game ended on its own";
      ::kill(game, c.signal);
      const Ended end = WaitFor(game, std::chrono::seconds(5));
      ASSERT_TRUE(end.ended) << "still running 5 s after the signal";
      ASSERT_TRUE(WIFEXITED(end.status)) << "killed instead of ending: " << end.status;
      EXPECT_EQ(WEXITSTATUS(end.status), c.status);
      auto prefs = engine::PreferenceStore::OpenFile(dir / "data" / "prefs.sqlite");
      EXPECT_EQ(prefs->GetString("Language"), "en") << "the stores were written";
    }
  }

  fs::path dir;
};

TEST_F(SignalTest, AHeadlessRunEndsOnTermAndInterrupt) {
  Check(true);
}

TEST_F(SignalTest, AWindowedRunEndsOnTermAndInterrupt) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the xvfb-run test covers this)";
  Check(false);
}

}  // namespace
