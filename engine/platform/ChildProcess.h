#pragma once
// A program run beside the game, whose output is read without ever blocking the frame: its
// standard output comes through a pipe read a little at a time (Read), its standard input and
// error are /dev/null, and it is stopped with SIGKILL (Kill, or when this object goes) and
// reaped, so it leaves no zombie. For work that needs a runtime of its own while the game's
// runs (one runtime exists per process).
#include <sys/types.h>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ChildProcess {
 public:
  // Starts `program` (a path) with `arguments`; nothing, with `error` set, when it cannot.
  // `background`: it runs at a lower priority (nice BackgroundNice), so that on a busy
  // machine it takes its time from what is left after the game's frames.
  static std::optional<ChildProcess> Start(const std::string& program,
                                           const std::vector<std::string>& arguments,
                                           std::string& error, bool background = false);
  static constexpr int BackgroundNice = 10;
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // Appends what the program has written since the last call to `out`, keeping `out` at most
  // `limit` bytes (more is dropped, and Overflowed answers true). Answers false once the
  // program has closed its output (it ended) and everything was read.
  bool Read(std::string& out, size_t limit);
  bool Overflowed() const { return overflowed_; }
  // The exit status once the program has ended and was reaped (checked without waiting);
  // -1 for a program ended by a signal.
  std::optional<int> Exit();
  // Stops the program now (SIGKILL) and reaps it; nothing when it has ended already.
  void Kill();
  // The process id while it runs; 0 once it was reaped.
  pid_t Id() const { return pid_; }

 private:
  ChildProcess(pid_t pid, int output) : pid_(pid), output_(output) {}
  void CloseOutput();

  pid_t pid_ = 0;
  int output_ = -1;  // the pipe's read end, non-blocking
  std::optional<int> exit_;
  bool overflowed_ = false;
};

}  // namespace engine
