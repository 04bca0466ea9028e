#include "engine/core/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string SizeText(size_t bytes) {
  constexpr size_t MiB = size_t{1} << 20;
  if (bytes >= MiB && bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// Closes the descriptor on every way out of Read.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool FileReader::Read(const std::filesystem::path& path, std::string& text, std::string& error,
                      size_t limitBytes) {
  text.clear();
  auto fail = [&](const std::string& reason) {
    text.clear();
    error = path.string() + ": " + reason;
    return false;
  };
  // Non-blocking, so that opening a pipe with no writer returns at once; fstat then refuses it.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.Get() < 0) return fail(std::string("cannot be opened (") + std::strerror(errno) + ")");
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0)
    return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
  if (S_ISDIR(info.st_mode)) return fail("is a folder, not a file");
  if (!S_ISREG(info.st_mode)) return fail("is not a regular file");
  if (static_cast<unsigned long long>(info.st_size) > limitBytes)
    return fail("is larger than " + SizeText(limitBytes));
  text.reserve(static_cast<size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    }
    // The file may have grown since fstat.
    if (text.size() + static_cast<size_t>(n) > limitBytes)
      return fail("is larger than " + SizeText(limitBytes));
    text.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace engine
