#pragma once
// Runs a check in a child process as the unprivileged user "nobody", so that file permissions
// bind as they do for a player even when the suite runs as root (as CI does, where root would
// read and write any file). The child reports through a pipe; the parent compares the text.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

namespace test_support {

struct OtherUserRun {
  bool ran = false;    // false: the child could not become "nobody" (see skipReason)
  std::string output;  // what the check returned
  std::string skipReason;
};

inline OtherUserRun AsNobody(const std::function<std::string()>& check) {
  OtherUserRun run;
  const passwd* nobody = ::getpwnam("nobody");
  const uid_t uid = nobody ? nobody->pw_uid : 65534;
  const gid_t gid = nobody ? nobody->pw_gid : 65534;
  int fds[2];
  if (::pipe(fds) != 0) {
    run.skipReason = std::string("pipe: ") + std::strerror(errno);
    return run;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    run.skipReason = std::string("fork: ") + std::strerror(errno);
    return run;
  }
  if (child == 0) {
    ::close(fds[0]);
    std::string text;
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
      text = std::string("\x01") + "cannot become nobody: " + std::strerror(errno);
    } else {
      text = check();
    }
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    run.output.append(buffer, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!run.output.empty() && run.output[0] == '\x01') {
    run.skipReason = run.output.substr(1);
    run.output.clear();
    return run;
  }
  run.ran = true;
  if (!WIFEXITED(status)) run.output += " [the check crashed]";
  return run;
}

// The check as the current user, or as "nobody" when the current user is root (for whom
// permissions would not bind). `skipReason` is set when neither can run it.
inline OtherUserRun AsUnprivileged(const std::function<std::string()>& check) {
  if (::geteuid() == 0) return AsNobody(check);
  return {true, check(), ""};
}

}  // namespace test_support
