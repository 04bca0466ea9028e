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

  // The record in `text`. Missing keys keep their defaults and unknown keys are ignored. A field
  // that does not read (a wrong type, a number that is not a 32-bit integer) keeps its default
  // while every other field is read, and a stage entry that is not an object is skipped; each
  // is named in `error` (joined by "; "), which is empty after a clean read. Nothing is
  // answered only when the text is not a JSON object at all (`error` says why).
  static std::optional<SaveData> Read(const std::string& text, std::string* error = nullptr);
};
