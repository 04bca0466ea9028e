#pragma once
// Whole save files in one directory. Every save goes through the temporary file
// "<directory>/TemporaryFile-<process id>": a second game process saving into the same folder
// has a temporary file of its own, so neither can ever move the other's half-written file into
// place. Within one process saves do not overlap (the game saves on its main thread only). The
// directory must exist; the controller never creates it.
#include <cstdint>
#include <string>
#include <vector>

namespace SimpleFileSystem {

class SimpleSaveDataController {
 public:
  static inline const std::string TemporaryFilePrefix = "TemporaryFile";
  // "TemporaryFile-<process id>" of the calling process (a forked child gets its own).
  static std::string TemporaryFileName();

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

  // Removes the temporary files that processes which no longer run left behind (a crash in the
  // middle of a save), and the shared "TemporaryFile" of older versions. Those of running
  // processes are left alone. Answers how many were removed.
  int RemoveStaleTemporaryFiles() const;

 private:
  std::string _directoryPath;
};

}  // namespace SimpleFileSystem
