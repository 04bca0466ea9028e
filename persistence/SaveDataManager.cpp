#include "persistence/SaveDataManager.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "persistence/PlatformDataPathProvider.h"
#include "persistence/SaveDataJson.h"

namespace {

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

void SaveDataManager::OnStart() {
  StartStore();
}

void SaveDataManager::StartStore() {
  if (_started) return;
  _started = true;
  const std::string directory = SimpleFileSystem::PlatformDataPathProvider::GetDirectory();
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) engine::Log::Error("stage progress: cannot create " + directory + ": " + ec.message());
  _saveDataController.emplace(directory);
  try {
    if (_saveDataController->Exists(_fileName)) {
      Load();
    } else {
      DeleteData();
    }
  } catch (const std::system_error& error) {
    // The start handler has no caller to answer; the game goes on with the record in memory.
    engine::Log::Error(std::string("stage progress: ") + error.what());
  }
}

void SaveDataManager::Save() {
  StartStore();
  _saveDataController->SaveText(_fileName, SaveDataJson::Write(_saveData));
}

void SaveDataManager::Load() {
  StartStore();
  std::string text;
  std::string reason;
  try {
    text = _saveDataController->LoadText(_fileName);
  } catch (const std::system_error& error) {
    if (!_saveDataController->Exists(_fileName)) throw;
    reason = error.what();
  }
  if (reason.empty()) {
    if (std::optional<SaveData> data = SaveDataJson::Read(text, &reason)) {
      _saveData = std::move(*data);
      return;
    }
  }
  KeepUnreadableFileAside(reason);
}

void SaveDataManager::KeepUnreadableFileAside(const std::string& reason) {
  const std::filesystem::path file = _saveDataController->PathOf(_fileName);
  std::filesystem::path aside = file.string() + ".corrupt-" + UtcStamp();
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = file.string() + ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
  }
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  _saveData = SaveData{};
  if (ec) {
    // A rename inside one directory fails only when the directory cannot be written; then no
    // save can replace the file either, and the game runs from the default record in memory.
    engine::Log::Error("stage progress: " + file.string() + " is unreadable (" + reason +
                       ") and cannot be moved aside: " + ec.message());
    return;
  }
  engine::Log::Warning("stage progress: " + file.string() + " is unreadable (" + reason +
                       "); kept as " + aside.string() + ", starting from the default record");
  Save();
}

void SaveDataManager::UpdateScore(const std::string& stageName, int newScore) {
  StartStore();
  bool found = false;
  for (StageData& stage : _saveData.Stages) {
    if (stage.StageName == stageName) {
      stage.Score = newScore;
      found = true;
      break;
    }
  }
  if (!found) _saveData.Stages.push_back(StageData{stageName, newScore});
  Save();
}

int SaveDataManager::GetHighScore(const std::string& stageName) {
  StartStore();
  for (const StageData& stage : _saveData.Stages) {
    if (stage.StageName == stageName) return stage.Score;
  }
  return 0;
}

int SaveDataManager::GetStageOrder() {
  StartStore();
  return _saveData.StageOrder;
}

void SaveDataManager::UpdateStageOrder(int newOrder) {
  StartStore();
  if (newOrder < MinStageOrder || newOrder > MaxStageOrder) return;
  _saveData.StageOrder = newOrder;
  Save();
}

int SaveDataManager::GetFailCount() {
  StartStore();
  return _saveData.FailCount;
}

int SaveDataManager::GetSuccessCount() {
  StartStore();
  return _saveData.SuccessCount;
}

void SaveDataManager::UpdateFailCount(int count) {
  StartStore();
  _saveData.FailCount = count;
  Save();
}

void SaveDataManager::UpdateSuccessCount(int count) {
  StartStore();
  _saveData.SuccessCount = count;
  Save();
}

void SaveDataManager::DeleteData() {
  StartStore();
  _saveData = SaveData{};
  Save();
}

const SaveData& SaveDataManager::Data() {
  StartStore();
  return _saveData;
}
