/*
 * Works out where the game's files go and proves the folder usable by really writing to it. Path()
 * recomputes its answer on each call from the override kept by Set, then the environment, so
 * Prepare and IsFolder judge whichever folder is current at that moment.
 */
#include "engine/assets/DataDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

namespace engine {
namespace {

constexpr const char* AppFolder = "quorbelin";

// Returned by reference so that Set can change it in place; being a function-local static, it is
// constructed on first use.
std::optional<std::filesystem::path>& Override() {
  static std::optional<std::filesystem::path> dir;
  return dir;
}

bool Fail(std::string* error, const std::string& line) {
  if (error) *error = line;
  return false;
}

}  // namespace

void DataDirectory::Set(const std::filesystem::path& dir) {
  if (dir.empty()) {
    Override().reset();
    return;
  }
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
  // With /home/u as current folder, "saves/../data" is kept as /home/u/data. If the current folder
  // cannot be resolved, the path stays as given.
  Override() = (ec ? dir : absolute).lexically_normal();
}

std::filesystem::path DataDirectory::Path() {
  if (Override()) return *Override();
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / AppFolder;
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / AppFolder;
  return {};
}

bool DataDirectory::Prepare(std::string* error) {
  const std::filesystem::path dir = Path();
  if (dir.empty()) {
    return Fail(error, "data directory: neither --data-dir, XDG_DATA_HOME nor HOME is set");
  }
  std::error_code ec;
  // A failed lookup counts as absent here, leaving create_directories to report the reason.
  if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
    return Fail(error, "data directory " + dir.string() + " is not a directory");
  }
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    return Fail(error, "data directory " + dir.string() + " cannot be created: " + ec.message());
  }
  // Permission bits do not tell the whole story (read-only mounts, ownership), so write a file.
  const std::filesystem::path probe = dir / (".write-probe-" + std::to_string(::getpid()));
  // The process id in the name keeps two running instances from sharing a probe.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    return Fail(error,
                "data directory " + dir.string() + " is not writable: " + std::strerror(errno));
  }
  bool written = ::write(fd, "ok", 2) == 2;
  // Saved now because close and unlink may overwrite errno.
  const int writeErrno = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) {
    return Fail(
        error, "data directory " + dir.string() + " is not writable: " + std::strerror(writeErrno));
  }
  return true;
}

bool DataDirectory::IsFolder() {
  const std::filesystem::path dir = Path();
  std::error_code ec;
  // The error_code overload answers false on a failed lookup instead of throwing.
  return !dir.empty() && std::filesystem::is_directory(dir, ec);
}

}  // namespace engine
