/*
 * Writes go through a fixed sequence: judge the path, resolve links, fill a temporary, rename it
 * over the target. The helpers report by return value, as a reason string or an errno code, and
 * the public methods turn that into one error line that names the path as the caller gave it. No
 * state is kept between calls.
 */
#include "engine/core/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// What a path that exists and is not a regular file is, for the error line.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a pipe (FIFO), not a regular file";
  if (S_ISSOCK(mode)) return "is a socket, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
  return "is not a regular file";
}

// The reason `path` is no target, or "" when it is one.
std::string Refusal(const std::filesystem::path& path) {
  struct stat info {};
  // stat follows links, so a link to a folder is judged as a folder.
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return "";  // a free name (or a link to one)
    return std::string("cannot be checked (") + std::strerror(errno) + ")";
  }
  return S_ISREG(info.st_mode) ? "" : KindOf(info.st_mode);
}

// The file a target path stands for: a link's final target, so that the link stays.
std::filesystem::path Resolved(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  return ec || real.empty() ? path : real;
}

// Returns 0 or an errno code. write may take fewer bytes than asked: if 4 of 10 go out, the next
// call starts at offset 4 with 6 left.
int WriteAll(int fd, const char* data, size_t size) {
  for (size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n == 0) {
      return EIO;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

}  // namespace

bool FileWriter::CanWrite(const std::filesystem::path& path, std::string& error) {
  const std::string refusal = Refusal(path);
  if (!refusal.empty()) error = path.string() + ": " + refusal;
  return refusal.empty();
}

bool FileWriter::Write(const std::filesystem::path& path, const void* data, size_t size,
                       std::string& error) {
  if (!CanWrite(path, error)) return false;
  const std::filesystem::path target = Resolved(path);
  // Built from the resolved target, so both names share a directory and rename never has to cross
  // file systems.
  const std::filesystem::path temporary =
      target.string() + ".writing-" + std::to_string(::getpid());
  // The code comes in as an argument because unlink may overwrite errno.
  auto fail = [&](const char* what, int code) {
    ::unlink(temporary.c_str());
    error = path.string() + ": " + what + " (" + std::strerror(code) + ")";
    return false;
  };
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = path.string() + ": cannot be created beside (" + std::strerror(errno) + ")";
    return false;
  }
  int code = WriteAll(fd, static_cast<const char*>(data), size);
  const char* what = "cannot be written";
  if (code == 0 && ::fsync(fd) != 0) code = errno, what = "cannot be flushed to disk";
  // Runs even after a failed write, so the descriptor is released; the earlier error is kept.
  if (::close(fd) != 0 && code == 0) code = errno, what = "cannot be closed";
  if (code != 0) return fail(what, code);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("cannot be replaced", errno);
  return true;
}

}  // namespace engine
