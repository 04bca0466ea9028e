#include "persistence/SimpleFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace SimpleFileSystem {
namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// fsync that tolerates file systems which cannot flush a directory handle.
int FlushDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  ::close(fd);
  return error;
}

std::string DirectoryOf(const std::string& filePath) {
  const std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

SimpleFileWriter::SimpleFileWriter(std::string filePath, const std::string& tmpFileName)
    : _filePath(std::move(filePath)),
      _tmpFilePath((std::filesystem::path(DirectoryOf(_filePath)) / tmpFileName).string()) {}

void SimpleFileWriter::Write(const std::vector<std::uint8_t>& data) {
  WriteTemporary(reinterpret_cast<const char*>(data.data()), data.size());
  ApplyFileByTemporary(_tmpFilePath, _filePath);
}

void SimpleFileWriter::WriteText(const std::string& data) {
  WriteTemporary(data.data(), data.size());
  ApplyFileByTemporary(_tmpFilePath, _filePath);
}

void SimpleFileWriter::WriteTemporary(const char* data, std::size_t size) {
  const int fd = ::open(_tmpFilePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowErrno(errno, "cannot create " + _tmpFilePath);
  int error = 0;
  std::size_t done = 0;
  while (done < size && error == 0) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      error = errno;
    } else if (n == 0) {
      error = EIO;
    }
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(_tmpFilePath.c_str());
    ThrowErrno(error, "cannot write " + _tmpFilePath);
  }
}

void SimpleFileWriter::ApplyFileByTemporary(const std::string& tmpFilePath,
                                            const std::string& filePath) {
  // rename() replaces an existing target atomically and moves into a free name alike.
  const int error = ::rename(tmpFilePath.c_str(), filePath.c_str()) == 0 ? 0 : errno;
  ::unlink(tmpFilePath.c_str());
  if (error != 0) ThrowErrno(error, "cannot replace " + filePath);
  // The new file is in place and its data on disk; an unflushed directory entry can only roll
  // back to the previous complete file on a power cut, so the save has succeeded.
  if (const int flush = FlushDirectory(DirectoryOf(filePath)); flush != 0) {
    engine::Log::Warning("saved " + filePath + ", but its folder could not be flushed (" +
                         std::strerror(flush) + "); a power cut now may bring back the old file");
  }
}

}  // namespace SimpleFileSystem
