#include "persistence/SimpleFileReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace SimpleFileSystem {
namespace {

std::string ReadAll(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      content.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      const int error = errno;
      ::close(fd);
      throw std::system_error(error, std::generic_category(), "cannot read " + path);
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
