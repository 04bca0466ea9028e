#pragma once
// A key-value store of typed preferences. Reads come from a cache filled when the store opens;
// every write goes to the file and is committed before the call returns (write-through), so a
// flush is never needed. A memory-only store keeps the same rules without a file.
//
// Reading a key stored with another type:
// - GetFloat of an int key converts the int (exact up to 2^24 in magnitude);
// - GetInt of a float key, GetString of a number and GetInt/GetFloat of a string all answer
//   the default, since any conversion would lose or invent information.
// A write replaces both the value and the type of its key.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/PreferenceValue.h"

namespace engine {

class PreferenceDatabase;

class PreferenceStore {
 public:
  // Opens or creates the store in `file`. Never null: a damaged file is moved aside and the
  // store starts empty; when no file can be used at all the store runs in memory (logged),
  // IsPersistent() tells which.
  static std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& file);
  static std::unique_ptr<PreferenceStore> InMemory();
  ~PreferenceStore();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;
  // The stored value as it is, or nothing.
  std::optional<PreferenceValue> Find(const std::string& key) const;

  // Each returns true once the change is committed to the file (always true in memory); a
  // write of the value a key already holds has nothing to commit. On a failed write (logged)
  // the value still holds for the rest of the session.
  bool SetInt(const std::string& key, int value);
  bool SetFloat(const std::string& key, float value);
  bool SetString(const std::string& key, const std::string& value);
  bool DeleteKey(const std::string& key);
  bool DeleteAll();

  // Writes are committed as they happen, so this only reports whether every write so far was.
  bool Save() const { return failedWrites_ == 0; }
  bool IsPersistent() const { return database_ != nullptr; }
  // Counts DeleteKey and DeleteAll calls: values cached elsewhere may have vanished when it moved.
  std::uint64_t Erasures() const { return erasures_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  PreferenceStore() = default;
  bool Set(const std::string& key, PreferenceValue value);
  bool Committed(bool ok);

  std::unique_ptr<PreferenceDatabase> database_;
  std::filesystem::path file_;
  std::map<std::string, PreferenceValue> values_;
  int failedWrites_ = 0;
  std::uint64_t erasures_ = 0;
};

}  // namespace engine
