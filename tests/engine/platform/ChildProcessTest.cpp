// A program run beside the game: its output read without blocking and within a limit, its
// exit status, and a stop that leaves no process behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/ChildProcess.h"

namespace engine {
namespace {

// Reads until the output closes or about 10 s pass.
bool ReadToTheEnd(ChildProcess& child, std::string& out, size_t limit) {
  // Read answers true while the output is still open, so false means success here. Running out of
  // tries means the program never closed its output.
  for (int i = 0; i < 2000; ++i) {
    if (!child.Read(out, limit)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// A failed start is recorded as a non-fatal failure with the error text, and the empty optional is
// still returned, so callers assert on it before dereferencing.
std::optional<ChildProcess> Shell(const std::string& script, bool background = false) {
  std::string error;
  std::optional<ChildProcess> child =
      ChildProcess::Start("/bin/sh", {"-c", script}, error, background);
  EXPECT_TRUE(child) << error;
  return child;
}

// Signal 0 delivers nothing and only asks whether the process exists. A dead child that nobody has
// waited for still exists, so ESRCH proves it was reaped as well as ended.
bool Gone(pid_t pid) {
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

TEST(ChildProcess, ItsOutputAndExitStatusAreRead) {
  std::optional<ChildProcess> child = Shell("printf 'one line\\n'; exit 3");
  ASSERT_TRUE(child);
  std::string out;
  ASSERT_TRUE(ReadToTheEnd(*child, out, 1024));
  EXPECT_EQ(out, "one line\n");
  EXPECT_FALSE(child->Overflowed());
  std::optional<int> status;
  // The output may close slightly before the exit status can be collected, so the status is polled
  // for instead of expected at once.
  for (int i = 0; i < 2000 && !status; ++i) {
    status = child->Exit();
    if (!status) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(status, 3);
  EXPECT_EQ(child->Id(), 0) << "reaped";
}

TEST(ChildProcess, OutputOverTheLimitIsDropped) {
  // Reading has to go on past the limit, because ReadToTheEnd succeeds only once the output
  // closes.
  std::optional<ChildProcess> child = Shell("head -c 200000 /dev/zero");
  ASSERT_TRUE(child);
  std::string out;
  ASSERT_TRUE(ReadToTheEnd(*child, out, 1000));
  EXPECT_EQ(out.size(), 1000u);
  EXPECT_TRUE(child->Overflowed());
}

TEST(ChildProcess, ASilentProgramNeverBlocksAndIsStoppedAndReaped) {
  std::optional<ChildProcess> child = Shell("sleep 30", /*background=*/true);
  ASSERT_TRUE(child);
  // Kept now, because Id() is 0 once the child has been reaped.
  const pid_t pid = child->Id();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(pid)), ChildProcess::BackgroundNice);
  std::string out;
  const auto before = std::chrono::steady_clock::now();
  EXPECT_TRUE(child->Read(out, 1024)) << "still running";
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
  EXPECT_FALSE(child->Exit());
  child->Kill();
  EXPECT_EQ(child->Id(), 0);
  // Checked without polling, so Kill must have waited for the process before it returned.
  EXPECT_TRUE(Gone(pid));
  // Going out of scope stops one that still runs.
  std::optional<ChildProcess> other = Shell("sleep 30");
  ASSERT_TRUE(other);
  const pid_t otherPid = other->Id();
  other.reset();
  EXPECT_TRUE(Gone(otherPid));
}

TEST(ChildProcess, AProgramThatIsNotThereIsRefused) {
  std::string error;
  // The failure must come back from Start itself, as an empty optional, not later as an exit
  // status.
  EXPECT_FALSE(ChildProcess::Start("/nonexistent/program", {}, error));
  EXPECT_NE(error.find("/nonexistent/program"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
