#include "persistence/SimpleSaveDataController.h"

#include <filesystem>

#include "persistence/SimpleFileReader.h"
#include "persistence/SimpleFileWriter.h"

namespace SimpleFileSystem {

std::string SimpleSaveDataController::PathOf(const std::string& fileName) const {
  return (std::filesystem::path(_directoryPath) / fileName).string();
}

bool SimpleSaveDataController::Exists(const std::string& fileName) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

std::string SimpleSaveDataController::Save(const std::string& fileName,
                                           const std::vector<std::uint8_t>& data) const {
  SimpleFileWriter writer(PathOf(fileName), TemporaryFileName);
  writer.Write(data);
  return writer.FilePath();
}

std::string SimpleSaveDataController::SaveText(const std::string& fileName,
                                               const std::string& data) const {
  SimpleFileWriter writer(PathOf(fileName), TemporaryFileName);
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
