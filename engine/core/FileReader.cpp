/*
 * Opens a path, checks the open descriptor and reads it to the end within a byte limit. CanRead
 * and Read both go through CheckedFile, so they refuse the same files in the same words. Read then
 * works on that very descriptor, so the file checked is the file read even if the path is replaced
 * meanwhile.
 */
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
  // Only whole multiples are shortened: 16777216 gives "16 MiB", 1572864 stays "1572864 bytes".
  if (bytes >= MiB && bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

std::string SystemError(const char* what) {
  // Reads errno, so call it straight after the failing call.
  return std::string(what) + " (" + std::strerror(errno) + ")";
}

// An open regular file within the limit, closed when it goes; otherwise the reason it is not.
class CheckedFile {
 public:
  CheckedFile(const std::filesystem::path& path, size_t limitBytes) {
    // Non-blocking, so that opening a pipe with no writer returns at once; fstat refuses it.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat info {};
    if (fd_ < 0)
      reason_ = SystemError("cannot be opened");
    else if (::fstat(fd_, &info) != 0)
      reason_ = SystemError("cannot be read");
    else if (S_ISDIR(info.st_mode))
      reason_ = "is a folder, not a file";
    else if (!S_ISREG(info.st_mode))
      reason_ = "is not a regular file";
    else if (static_cast<unsigned long long>(info.st_size) > limitBytes)
      reason_ = "is larger than " + SizeText(limitBytes);
    else
      size_ = static_cast<size_t>(info.st_size);
  }
  ~CheckedFile() {
    // A refused folder or oversized file was still opened, so this depends on the descriptor and
    // not on Ok().
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor twice.
  CheckedFile(const CheckedFile&) = delete;
  CheckedFile& operator=(const CheckedFile&) = delete;

  // An empty reason means success, so each refusal must set a text.
  bool Ok() const { return reason_.empty(); }
  const std::string& Reason() const { return reason_; }
  int Descriptor() const { return fd_; }
  size_t Size() const { return size_; }

 private:
  int fd_ = -1;
  size_t size_ = 0;
  std::string reason_;
};

}  // namespace

bool FileReader::CanRead(const std::filesystem::path& path, std::string& error, size_t limitBytes) {
  const CheckedFile file(path, limitBytes);
  if (!file.Ok()) error = path.string() + ": " + file.Reason();
  return file.Ok();
}

bool FileReader::Read(const std::filesystem::path& path, std::string& text, std::string& error,
                      size_t limitBytes) {
  text.clear();
  auto fail = [&](const std::string& reason) {
    // Drops the chunks read before the failure.
    text.clear();
    error = path.string() + ": " + reason;
    return false;
  };
  const CheckedFile file(path, limitBytes);
  if (!file.Ok()) return fail(file.Reason());
  // The size is only a hint for the allocation; the loop runs until read returns 0.
  text.reserve(file.Size());
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(file.Descriptor(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the call before it read anything, so it is repeated.
      if (errno == EINTR) continue;
      return fail(SystemError("cannot be read"));
    }
    // The file may have grown since it was checked.
    if (text.size() + static_cast<size_t>(n) > limitBytes)
      return fail("is larger than " + SizeText(limitBytes));
    text.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace engine
