#pragma once
// The player's stage progress: best score per stage, the position in the stage play order and
// the counts of failed and cleared runs. The record lives in memory and the whole file
// "StageProgress.json" in PlatformDataPathProvider::GetDirectory() is rewritten after every
// change (temporary file, then replace; no batching).
//
// The store starts once: in its start handler, or earlier at the first operation another
// script calls, so that nobody ever reads defaults that would then be saved over real progress.
// A progress file with unreadable parts (not JSON, or a field of the wrong type) is moved aside
// (engine::DamagedFile: "StageProgress.json.corrupt-<UTC time>", never overwritten or deleted)
// and the game continues with every field that did read, defaults for the rest. A stage order
// outside 0..41 reads as 0 (logged).
//
// No operation throws. A save that fails (a full disk, a read-only or missing folder) is logged
// once, the record in memory keeps the new value, the file keeps its previous content, and
// LastSaveFailed() / SaveError() report it until a later save succeeds, so the game can show it.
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

  // Writes the whole record; a failure is reported through LastSaveFailed (see above).
  void Save();
  // Replaces the record by the file's; a file with unreadable parts is moved aside (see above).
  void Load();

  // Overwrites the first entry named `stageName` in place, or appends one. The score is stored
  // as given, even when lower; the caller decides whether it is a new best.
  void UpdateScore(const std::string& stageName, int newScore);
  int GetHighScore(const std::string& stageName);
  // A cleared run of stage order `stageOrder` in one write of the record: the success count
  // + 1, the highest cleared stage order raised to `stageOrder` (one outside 0..41 is not kept)
  // and, when given, the stage's new high score, so that no kill keeps the one without the
  // others.
  void RecordClear(const std::string& stageName, int stageOrder, std::optional<int> newHighScore);
  // The highest stage order a recorded clear was played at; -1 when none is recorded (also for
  // progress saved before the game kept it).
  int GetClearedOrder();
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

  // Whether the latest save failed, and why ("" while saves succeed).
  bool LastSaveFailed();
  const std::string& SaveError();

  const char* TypeName() const override { return "SaveDataManager"; }

 protected:
  void OnStart() override;

 private:
  // Moves the file aside and goes on with `readable` (what did read of it; nothing: the default
  // record), saved at once.
  void KeepFileAside(const std::string& reason, std::optional<SaveData> readable);
  // The first entry named `stageName` gets `newScore`, or a new entry is appended; not saved.
  void SetScore(const std::string& stageName, int newScore);

  std::string _fileName = "StageProgress.json";
  std::optional<SimpleFileSystem::SimpleSaveDataController> _saveDataController;
  SaveData _saveData;
  bool _started = false;
  std::string _saveError;  // empty while saves succeed
};
