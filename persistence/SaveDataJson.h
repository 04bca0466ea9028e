#pragma once
// Text form of SaveData: one JSON object with the keys Stages, StageOrder, FailCount,
// SuccessCount in that order; Stages an array of {StageName, Score}. Written pretty-printed
// with four spaces per level, UTF-8 without a byte-order mark.
#include <optional>
#include <string>

#include "persistence/SaveData.h"

class SaveDataJson {
 public:
  static std::string Write(const SaveData& data);

  // Missing keys keep their defaults and unknown keys are ignored. Anything else that is not
  // the record (not JSON, a wrong type, a number that is not a 32-bit integer) yields nothing,
  // with the reason in `error`.
  static std::optional<SaveData> Read(const std::string& text, std::string* error = nullptr);
};
