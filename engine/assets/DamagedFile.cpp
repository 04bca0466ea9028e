#include "engine/assets/DamagedFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

constexpr int MaxAttempts = 1000;

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// rename() that fails with EEXIST instead of replacing `to`. File systems without the
// no-replace flag get a check first (a race there can only lose the other file's new name).
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::optional<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& file,
                                                            std::string* error) {
  const std::string base = file.string() + Infix + UtcStamp();
  for (int n = 1; n <= MaxAttempts; ++n) {
    const std::filesystem::path aside = n == 1 ? base : base + "-" + std::to_string(n);
    const int code = RenameWithoutReplacing(file, aside);
    if (code == 0) return aside;
    if (code != EEXIST) {
      if (error) *error = std::strerror(code);
      return std::nullopt;
    }
  }
  if (error) *error = "every name up to " + base + "-" + std::to_string(MaxAttempts) + " is taken";
  return std::nullopt;
}

}  // namespace engine
