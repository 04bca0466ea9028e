#pragma once
// Whole save files in one directory. Every save goes through the same temporary file
// "<directory>/TemporaryFile", so two saves into one directory must not overlap (the game saves
// on its main thread only). The directory must exist; the controller never creates it.
#include <cstdint>
#include <string>
#include <vector>

namespace SimpleFileSystem {

class SimpleSaveDataController {
 public:
  static inline const std::string TemporaryFileName = "TemporaryFile";

  explicit SimpleSaveDataController(std::string directoryPath)
      : _directoryPath(std::move(directoryPath)) {}

  const std::string& DirectoryPath() const { return _directoryPath; }

  bool Exists(const std::string& fileName) const;
  // Both return the full path of the saved file; errors are thrown (see SimpleFileWriter).
  std::string Save(const std::string& fileName, const std::vector<std::uint8_t>& data) const;
  std::string SaveText(const std::string& fileName, const std::string& data) const;
  // Throw std::system_error when the file is missing or unreadable.
  std::vector<std::uint8_t> Load(const std::string& fileName) const;
  std::string LoadText(const std::string& fileName) const;

  std::string PathOf(const std::string& fileName) const;

 private:
  std::string _directoryPath;
};

}  // namespace SimpleFileSystem
