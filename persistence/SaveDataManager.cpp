/*
 * Keeps the progress record in memory and mirrors it to one file. The public operations on the
 * record begin with StartStore, which fills the record on the first call and returns at once
 * afterwards. Changes are made to _saveData and then written whole by Save, so after a failed
 * write memory is ahead of the file. Load parses the text, corrects orders out of range, and
 * either adopts the record or gives what was readable to KeepFileAside, which renames the file and
 * saves a new one.
 */
#include "persistence/SaveDataManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/assets/DamagedFile.h"
#include "engine/core/Log.h"
#include "persistence/PlatformDataPathProvider.h"
#include "persistence/SaveDataJson.h"

void SaveDataManager::OnStart() {
  StartStore();
}

void SaveDataManager::StartStore() {
  if (_started) return;
  // Set before the work, because Load, DeleteData and Save below call StartStore again and would
  // otherwise recurse without end.
  _started = true;
  const std::string directory = SimpleFileSystem::PlatformDataPathProvider::GetDirectory();
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  // Not fatal: the controller must still be created, since Load and Save dereference it.
  if (ec) engine::Log::Error("stage progress: cannot create " + directory + ": " + ec.message());
  _saveDataController.emplace(directory);
  _saveDataController->RemoveStaleTemporaryFiles();
  if (_saveDataController->Exists(_fileName)) {
    Load();
  } else {
    // A first run writes the default record at once.
    DeleteData();
  }
}

void SaveDataManager::Save() {
  // When this is the first call, the stored file is loaded before anything is written, so defaults
  // do not replace real progress.
  StartStore();
  try {
    _saveDataController->SaveText(_fileName, SaveDataJson::Write(_saveData));
  } catch (const std::system_error& error) {
    // Only the first failure of a row is logged; later ones just refresh the text. The non-empty
    // text is also what marks the failed state, until a save succeeds and clears it.
    if (_saveError.empty()) {
      engine::Log::Error(std::string("stage progress cannot be saved (") + error.what() +
                         "); the game goes on with the progress in memory");
    }
    _saveError = error.what();
    return;
  }
  if (!_saveError.empty()) engine::Log::Info("stage progress: saved again");
  _saveError.clear();
}

void SaveDataManager::Load() {
  StartStore();
  std::string text;
  std::string reason;
  try {
    text = _saveDataController->LoadText(_fileName);
  } catch (const std::system_error& error) {
    // A file that has gone leaves nothing to move, so the record in memory stays. One that exists
    // but cannot be read is moved aside with nothing recovered from it.
    if (!_saveDataController->Exists(_fileName)) {
      engine::Log::Warning("stage progress: " + _fileName + " vanished before it was read (" +
                           error.what() + "); keeping the progress in memory");
      return;
    }
    KeepFileAside(error.what(), std::nullopt);
    return;
  }
  std::optional<SaveData> data = SaveDataJson::Read(text, &reason);
  // An order out of range, such as 42, is corrected without touching `reason`, so it alone does
  // not send the file aside. The corrected value reaches the disk with the next save.
  if (data && (data->StageOrder < MinStageOrder || data->StageOrder > MaxStageOrder)) {
    engine::Log::Warning("stage progress: stage order " + std::to_string(data->StageOrder) +
                         " is outside " + std::to_string(MinStageOrder) + ".." +
                         std::to_string(MaxStageOrder) + "; playing from order 0");
    data->StageOrder = 0;
  }
  // The lower bound is -1, not MinStageOrder, because -1 is the valid mark for no recorded clear.
  if (data && (data->ClearedOrder < -1 || data->ClearedOrder > MaxStageOrder)) {
    engine::Log::Warning("stage progress: cleared order " + std::to_string(data->ClearedOrder) +
                         " is outside -1.." + std::to_string(MaxStageOrder) +
                         "; no unlock is derived from it");
    data->ClearedOrder = -1;
  }
  // Both tests are needed: a partly read record also arrives in `data`, with its complaints in
  // `reason`.
  if (data && reason.empty()) {
    _saveData = std::move(*data);
    return;
  }
  KeepFileAside(reason, std::move(data));
}

void SaveDataManager::KeepFileAside(const std::string& reason, std::optional<SaveData> readable) {
  const std::filesystem::path file = _saveDataController->PathOf(_fileName);
  const char* goingOn =
      readable ? "going on with every field that did read" : "starting from the default record";
  // Replaced before the move is tried, so the game has the readable fields even when the move
  // fails and the function returns early.
  _saveData = readable.value_or(SaveData{});
  std::string error;
  const std::optional<std::filesystem::path> aside = engine::DamagedFile::MoveAside(file, &error);
  if (!aside) {
    // A rename inside one directory fails only when the directory cannot be written; then no
    // save can replace the file either, and the game runs from the record in memory.
    engine::Log::Error("stage progress: " + file.string() + " is not fully readable (" + reason +
                       ") and cannot be moved aside (" + error + "); " + goingOn);
    return;
  }
  engine::Log::Warning("stage progress: " + file.string() + " is not fully readable (" + reason +
                       "); kept as " + aside->string() + ", " + goingOn);
  // Must follow the move: the file name is free by then, so this write does not replace the
  // damaged original.
  Save();
}

// Callers run StartStore first; a score put in earlier would be lost when loading replaces the
// record.
void SaveDataManager::SetScore(const std::string& stageName, int newScore) {
  for (StageData& stage : _saveData.Stages) {
    if (stage.StageName == stageName) {
      stage.Score = newScore;
      return;
    }
  }
  _saveData.Stages.push_back(StageData{stageName, newScore});
}

void SaveDataManager::UpdateScore(const std::string& stageName, int newScore) {
  StartStore();
  SetScore(stageName, newScore);
  Save();
}

void SaveDataManager::RecordClear(const std::string& stageName, int stageOrder,
                                  std::optional<int> newHighScore) {
  StartStore();
  if (newHighScore) SetScore(stageName, *newHighScore);
  _saveData.SuccessCount += 1;
  // Replaying an early stage does not lower the mark: order 3 after order 10 keeps 10, while the
  // first clear at order 0 raises -1 to 0. The success count goes up even for an order out of
  // range.
  if (stageOrder >= MinStageOrder && stageOrder <= MaxStageOrder)
    _saveData.ClearedOrder = std::max(_saveData.ClearedOrder, stageOrder);
  Save();
}

int SaveDataManager::GetClearedOrder() {
  StartStore();
  return _saveData.ClearedOrder;
}

// An unknown stage answers 0, which cannot be told from a stored score of 0.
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

// Takes the new total, not an increment, and does not check its range; to count one more failure
// the caller reads the count and passes it plus one.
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

// As the first call with a file present, this loads that file before overwriting it, so a damaged
// one is still moved aside. Called from StartStore, the nested start returns at once.
void SaveDataManager::DeleteData() {
  StartStore();
  _saveData = SaveData{};
  Save();
}

// Refers to the live record, so later updates show through it. Pointers to single stages do not
// last: appending a stage may move the list.
const SaveData& SaveDataManager::Data() {
  StartStore();
  return _saveData;
}

// Starting the store here lets even the first question report a failure of the initial write.
bool SaveDataManager::LastSaveFailed() {
  StartStore();
  return !_saveError.empty();
}

const std::string& SaveDataManager::SaveError() {
  StartStore();
  return _saveError;
}
