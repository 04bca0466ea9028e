/*
 * Spawns a program with its standard output on a pipe and returns an object owning both the
 * process id and the pipe's read end. The two end separately: Read closes the pipe at the end of
 * output, while Exit or Kill reaps the process. A pid_ of 0 and an output_ of -1 mean nothing is
 * held, so a moved-from object is destroyed without touching the process.
 */
#include "engine/platform/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

extern char** environ;

namespace engine {

std::optional<ChildProcess> ChildProcess::Start(const std::string& program,
                                                const std::vector<std::string>& arguments,
                                                std::string& error, bool background) {
  int pipeEnds[2];
  // O_CLOEXEC keeps both ends from leaking into spawned programs; the copy that dup2 makes on
  // standard output does not carry the flag.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
    error = std::string("no pipe for ") + program + ": " + std::strerror(errno);
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into words, which must stay unchanged until the spawn has returned.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns its error number, hence strerror(failed) below. The write end is closed
  // here either way: while this process held it, Read would never see the end of the output.
  const int failed = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (failed != 0) {
    ::close(pipeEnds[0]);
    error = "could not start " + program + ": " + std::strerror(failed);
    return std::nullopt;
  }
  ::fcntl(pipeEnds[0], F_SETFL, ::fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
  if (background) ::setpriority(PRIO_PROCESS, static_cast<id_t>(pid), BackgroundNice);
  return ChildProcess(pid, pipeEnds[0]);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, 0)),
      output_(std::exchange(other.output_, -1)),
      exit_(other.exit_),
      overflowed_(other.overflowed_) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    Kill();
    CloseOutput();
    pid_ = std::exchange(other.pid_, 0);
    output_ = std::exchange(other.output_, -1);
    exit_ = other.exit_;
    overflowed_ = other.overflowed_;
  }
  return *this;
}

ChildProcess::~ChildProcess() {
  Kill();
  CloseOutput();
}

bool ChildProcess::Read(std::string& out, size_t limit) {
  if (output_ < 0) return false;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(output_, buffer, sizeof buffer);
    if (got > 0) {
      // With limit 10, 8 bytes in out and 5 read, room is 2: two bytes are kept and three dropped.
      // Reading goes on past the limit, so a full pipe does not stall the program.
      const size_t room = out.size() < limit ? limit - out.size() : 0;
      if (static_cast<size_t>(got) > room) overflowed_ = true;
      out.append(buffer, std::min(room, static_cast<size_t>(got)));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    CloseOutput();  // the end of the output, or a pipe that broke
    return false;
  }
}

std::optional<int> ChildProcess::Exit() {
  if (pid_ > 0) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      pid_ = 0;
    }
  }
  return exit_;
}

void ChildProcess::Kill() {
  // Exit first reaps a program that has already ended, keeping its real status instead of the -1
  // set below.
  if (pid_ <= 0 || Exit()) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  exit_ = -1;
  pid_ = 0;
}

void ChildProcess::CloseOutput() {
  if (output_ >= 0) ::close(output_);
  output_ = -1;
}

}  // namespace engine
