/*
 * Maps file names onto paths in one directory and hands the content to a fresh writer or reader on
 * each call. The process id in the temporary file's name links saving with cleanup: saving puts it
 * there, and cleanup parses it back to ask the system whether that writer still runs.
 */
#include "persistence/SimpleSaveDataController.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "persistence/SimpleFileReader.h"
#include "persistence/SimpleFileWriter.h"

namespace SimpleFileSystem {

namespace {

// The process id in "TemporaryFile-<id>"; nothing for other names.
std::optional<pid_t> WriterOf(const std::string& name) {
  const std::string prefix = SimpleSaveDataController::TemporaryFilePrefix + "-";
  if (name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(first, last, pid);
  // The whole rest of the name must be one positive number: "TemporaryFile-12x" stops parsing
  // before the end and is refused. Zero and negative ids are refused because kill() would take
  // them as process groups.
  if (error != std::errc() || end != last || first == last || pid <= 0) return std::nullopt;
  return pid;
}

bool IsRunning(pid_t pid) {
  // Signal 0 is never delivered; kill() only checks that the process exists and may be signalled.
  return ::kill(pid, 0) == 0 || errno == EPERM;  // EPERM: running, as another user
}

}  // namespace

std::string SimpleSaveDataController::TemporaryFileName() {
  return TemporaryFilePrefix + "-" + std::to_string(::getpid());
}

int SimpleSaveDataController::RemoveStaleTemporaryFiles() const {
  int removed = 0;
  std::error_code ec;
  // A directory that cannot be opened yields an empty range here instead of an exception, so the
  // answer is then 0.
  for (const auto& entry : std::filesystem::directory_iterator(_directoryPath, ec)) {
    const std::string name = entry.path().filename().string();
    const std::optional<pid_t> writer = WriterOf(name);
    const bool stale = name == TemporaryFilePrefix || (writer && !IsRunning(*writer));
    std::error_code removeError;
    if (stale && entry.is_regular_file(removeError) && std::filesystem::remove(entry, removeError))
      ++removed;
  }
  return removed;
}

std::string SimpleSaveDataController::PathOf(const std::string& fileName) const {
  return (std::filesystem::path(_directoryPath) / fileName).string();
}

bool SimpleSaveDataController::Exists(const std::string& fileName) const {
  std::error_code ec;
  // A folder of that name, or a path whose status cannot be read, counts as not existing.
  return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

std::string SimpleSaveDataController::Save(const std::string& fileName,
                                           const std::vector<std::uint8_t>& data) const {
  SimpleFileWriter writer(PathOf(fileName), TemporaryFileName());
  writer.Write(data);
  return writer.FilePath();
}

std::string SimpleSaveDataController::SaveText(const std::string& fileName,
                                               const std::string& data) const {
  SimpleFileWriter writer(PathOf(fileName), TemporaryFileName());
  writer.WriteText(data);
  return writer.FilePath();
}

std::vector<std::uint8_t> SimpleSaveDataController::Load(const std::string& fileName) const {
  return SimpleFileReader(PathOf(fileName)).Read();
}

std::string SimpleSaveDataController::LoadText(const std::string& fileName) const {
  return SimpleFileReader(PathOf(fileName)).ReadText();
}

}  // namespace SimpleFileSystem
