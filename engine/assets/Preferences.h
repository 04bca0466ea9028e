#pragma once
// The game's one preference store, reached from anywhere. Until Open or UseInMemory is called,
// the first use opens "prefs.sqlite" in the application data directory (DataDirectory).
// Tests that do not care about files call UseInMemory() in their fixture. Main thread only.
// Type rules, durability and failure handling: PreferenceStore.h.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/assets/PreferenceStore.h"

namespace engine {

class Preferences {
 public:
  static constexpr const char* FileName = "prefs.sqlite";

  // Replaces the current store (the old one is closed).
  static void Open(const std::filesystem::path& file);
  // Opens FileName in the data directory, creating the directory; memory-only (logged) when
  // the directory is unusable, and reading the file into memory when the folder takes no
  // writes (PreferenceStore).
  static void OpenInDataDirectory();
  static void UseInMemory();
  // Closes the store; the next use opens the data directory's store again.
  static void Close();
  static PreferenceStore& Store();

  static int GetInt(const std::string& key, int defaultValue = 0) {
    return Store().GetInt(key, defaultValue);
  }
  static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
    return Store().GetFloat(key, defaultValue);
  }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static bool SetInt(const std::string& key, int value) { return Store().SetInt(key, value); }
  static bool SetFloat(const std::string& key, float value) { return Store().SetFloat(key, value); }
  static bool SetString(const std::string& key, const std::string& value) {
    return Store().SetString(key, value);
  }
  static bool DeleteKey(const std::string& key) { return Store().DeleteKey(key); }
  static bool DeleteAll() { return Store().DeleteAll(); }
  // Every write is already committed; true when all of them succeeded.
  static bool Save() { return Store().Save(); }

  // Changes whenever values may have vanished under a cache kept elsewhere: a key or every key
  // was deleted, or the store was replaced (Open, UseInMemory, Close). Writes leave it as it is.
  static std::uint64_t Generation();
};

}  // namespace engine
