#pragma once
// Reads one whole file. A missing or unreadable file, one that is not a regular file or one
// larger than 16 MiB throws std::system_error; callers that expect a missing file test for it
// first.
#include <cstdint>
#include <string>
#include <vector>

namespace SimpleFileSystem {

class SimpleFileReader {
 public:
  explicit SimpleFileReader(std::string filePath) : _filePath(std::move(filePath)) {}

  const std::string& FilePath() const { return _filePath; }

  std::vector<std::uint8_t> Read() const;
  // The content as UTF-8; a leading byte-order mark is dropped.
  std::string ReadText() const;

 private:
  std::string _filePath;
};

}  // namespace SimpleFileSystem
