#include "persistence/SimpleFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace SimpleFileSystem {
namespace {

// A save file is small; anything larger, or anything but a regular file (a folder, a device
// that never ends, a pipe that may never answer), is refused before a byte is read.
constexpr std::size_t LimitBytes = std::size_t{16} << 20;

[[noreturn]] void Refuse(int fd, int error, const std::string& what) {
  ::close(fd);
  throw std::system_error(error, std::generic_category(), what);
}

std::string ReadAll(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
  struct stat info {};
  if (::fstat(fd, &info) != 0) Refuse(fd, errno, "cannot read " + path);
  if (!S_ISREG(info.st_mode)) Refuse(fd, EINVAL, path + " is not a regular file");
  if (static_cast<std::size_t>(info.st_size) > LimitBytes)
    Refuse(fd, EFBIG, path + " is larger than 16 MiB");
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      content.append(buffer, static_cast<std::size_t>(n));
      if (content.size() > LimitBytes) Refuse(fd, EFBIG, path + " is larger than 16 MiB");
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      Refuse(fd, errno, "cannot read " + path);
    }
  }
  ::close(fd);
  return content;
}

}  // namespace

std::vector<std::uint8_t> SimpleFileReader::Read() const {
  const std::string content = ReadAll(_filePath);
  return std::vector<std::uint8_t>(content.begin(), content.end());
}

std::string SimpleFileReader::ReadText() const {
  std::string content = ReadAll(_filePath);
  if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
  return content;
}

}  // namespace SimpleFileSystem
