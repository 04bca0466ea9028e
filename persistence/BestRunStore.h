#pragma once
// The best clear of each stage, one file per stage: "<StageName>.run" in the folder
// "BestRuns" beside the stage progress (PlatformDataPathProvider::GetDirectory()). A file is
// written as the progress file is (SimpleSaveDataController: temporary file, flush, rename),
// so a kill during a write leaves the old best or the new one, never a mix.
//
// File: "QRUN", format 1, the score, the replay text, then the pose track (body count, step
// count, the floats), every number little-endian 32 bits. A file that does not read (cut
// short, another format, sizes that do not add up, poses that are not finite numbers) is
// moved aside (engine::DamagedFile, never deleted), logged, and the stage has no best run.
//
// No operation throws; a failed write is logged and the previous best stays.
#include <optional>
#include <string>
#include <vector>

#include "persistence/BestRun.h"

class BestRunStore {
 public:
  static constexpr const char* FolderName = "BestRuns";
  static constexpr const char* Extension = ".run";
  static constexpr int MaxBodies = 64;
  static constexpr size_t MaxSteps = 3000;  // 60 s of physics steps

  // The store in `directory` (created on the first write); empty: BestRuns beside the
  // stage progress.
  explicit BestRunStore(std::string directory = {});

  // The stored best of `stage`; nothing when there is none or it did not read (moved aside).
  std::optional<BestRun> Load(const std::string& stage) const;
  // Stores `run` when the stage has no best yet or `run` scores more; answers whether it did.
  bool Offer(const std::string& stage, const BestRun& run) const;

  // A stage name usable as a file name: letters, digits, '_' and '-', 1..64 of them.
  static bool IsFileSafeName(const std::string& stage);
  // The file's bytes, and the run they hold (nothing for bytes that do not read; why in
  // `error`).
  static std::vector<std::uint8_t> Encode(const BestRun& run);
  static std::optional<BestRun> Decode(const std::vector<std::uint8_t>& bytes, std::string& error);

  const std::string& Directory() const { return directory_; }

 private:
  std::string directory_;
};
