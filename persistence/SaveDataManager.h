#pragma once
// The player's stage progress: best score per stage, the position in the stage play order and
// the counts of failed and cleared runs. The record lives in memory and the whole file
// "StageProgress.json" in PlatformDataPathProvider::GetDirectory() is rewritten after every
// change (temporary file, then replace; no batching).
//
// The store starts once: in its start handler, or earlier at the first operation another
// script calls, so that nobody ever reads defaults that would then be saved over real progress.
// A progress file that cannot be read as the record is moved aside as
// "StageProgress.json.corrupt-<UTC time>" (never overwritten or deleted) and the game continues
// from the default record.
//
// Save errors (std::system_error) reach the caller of the updating operation; the in-memory
// record then already holds the new value and the file keeps its previous content.
#include <optional>
#include <string>

#include "foundation/SceneSingleton.h"
#include "persistence/SaveData.h"
#include "persistence/SimpleSaveDataController.h"

class SaveDataManager : public SceneSingleton<SaveDataManager> {
 public:
  using SaveData = ::SaveData;
  using StageData = ::StageData;

  static constexpr int MinStageOrder = 0;
  static constexpr int MaxStageOrder = 41;

  // Runs the start steps (create the directory, load or write the default record) once.
  void StartStore();

  void Save();
  // Replaces the record by the file's; an unreadable file is moved aside (see above).
  void Load();

  // Overwrites the first entry named `stageName` in place, or appends one. The score is stored
  // as given, even when lower; the caller decides whether it is a new best.
  void UpdateScore(const std::string& stageName, int newScore);
  int GetHighScore(const std::string& stageName);
  int GetStageOrder();
  // Stored only for 0..41; any other value is ignored without saving.
  void UpdateStageOrder(int newOrder);
  int GetFailCount();
  int GetSuccessCount();
  void UpdateFailCount(int count);
  void UpdateSuccessCount(int count);
  // Writes a fresh default record at once.
  void DeleteData();

  const SaveData& Data();
  const std::string& FileName() const { return _fileName; }

  const char* TypeName() const override { return "SaveDataManager"; }

 protected:
  void OnStart() override;

 private:
  void KeepUnreadableFileAside(const std::string& reason);

  std::string _fileName = "StageProgress.json";
  std::optional<SimpleFileSystem::SimpleSaveDataController> _saveDataController;
  SaveData _saveData;
  bool _started = false;
};
