/*
 * Serves typed preferences from an in-memory map and sends every change to an optional database
 * before the map. The typed setters meet in Set, and Set and both deletes report through
 * Committed, so one failure counter covers all changes. With no database a change counts as
 * committed, which lets the memory-only store share this code.
 */
#include "engine/assets/PreferenceStore.h"

#include "engine/assets/PreferenceDatabase.h"

namespace engine {

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& file) {
  std::unique_ptr<PreferenceStore> store(new PreferenceStore());
  store->file_ = file;
  // values_ is passed in to be filled from the file. A null result leaves database_ empty, and the
  // store then works in memory.
  store->database_ = PreferenceDatabase::Open(file, store->values_);
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

// Defined here because the header only forward-declares PreferenceDatabase, and unique_ptr needs
// the complete type to delete it.
PreferenceStore::~PreferenceStore() = default;

std::optional<PreferenceValue> PreferenceStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const float* value = std::get_if<float>(&it->second)) return *value;
  // An int is tried only after float: 3 reads as 3.0f, while 16777217 rounds to 16777216.
  if (const int* value = std::get_if<int>(&it->second)) return static_cast<float>(*value);
  return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

bool PreferenceStore::SetInt(const std::string& key, int value) {
  return Set(key, value);
}

bool PreferenceStore::SetFloat(const std::string& key, float value) {
  return Set(key, value);
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value) {
  return Set(key, value);
}

// Variant equality includes the held type, so int 1 over a stored 1.0f is a change and gets
// written.
bool PreferenceStore::Set(const std::string& key, PreferenceValue value) {
  // Writing the value (and type) a key already holds commits nothing; the game stores some
  // settings on every start. After a failed write the file may lag the cache, so then every
  // write goes through.
  if (failedWrites_ == 0)
    if (auto it = values_.find(key); it != values_.end() && it->second == value) return true;
  // The write must come before the move below, which gives the value away.
  const bool ok = !database_ || database_->Write(key, value);
  values_[key] = std::move(value);
  return Committed(ok);
}

bool PreferenceStore::DeleteKey(const std::string& key) {
  // Counted before the outcome is known, so deleting an absent key or a failed delete moves the
  // counter too.
  ++erasures_;
  const bool ok = !database_ || database_->Delete(key);
  values_.erase(key);
  return Committed(ok);
}

bool PreferenceStore::DeleteAll() {
  ++erasures_;
  const bool ok = !database_ || database_->DeleteAll();
  values_.clear();
  return Committed(ok);
}

// failedWrites_ is not lowered again: after one failure Save() stays false and Set stops skipping
// equal values for this store's lifetime.
bool PreferenceStore::Committed(bool ok) {
  if (!ok) ++failedWrites_;
  return ok;
}

}  // namespace engine
