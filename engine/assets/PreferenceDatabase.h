#pragma once
// The preference file on SQLite: one table of (key, type, value) rows. Every write runs as its
// own transaction, committed and synced to the disk before the call returns (write-ahead log,
// full sync), so a process killed at any moment, or a power cut, leaves every committed value
// in place and the file consistent.
// Statements are prepared once and always bound, never built from keys or values.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/PreferenceValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceDatabase {
 public:
  // Opens (or creates) `file` and fills `values` with its rows. Only a file that is not a
  // sound preference database (it fails its integrity check, is no database or one of another
  // shape, or a folder stands in its place) is damaged: it is moved aside (DamagedFile:
  // "<file>.corrupt-<UTC time>", its write-ahead log alongside with "-wal" appended), logged,
  // and replaced by an empty one. Returns null, with the reason logged in one line, when no
  // usable file can be had; the file is then left exactly as it is:
  // - it or its folder may not or cannot be written (permissions, another user's file, a
  //   read-only mount, a full disk, an I/O error): `values` holds what could be read from it;
  // - another process holds it locked, or the folder is unusable: `values` is empty.
  static std::unique_ptr<PreferenceDatabase> Open(const std::filesystem::path& file,
                                                  std::map<std::string, PreferenceValue>& values);
  ~PreferenceDatabase();
  PreferenceDatabase(const PreferenceDatabase&) = delete;
  PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

  // Each returns true once the change is committed; false (logged) when it failed.
  bool Write(const std::string& key, const PreferenceValue& value);
  bool Delete(const std::string& key);
  bool DeleteAll();

 private:
  PreferenceDatabase() = default;
  // One attempt at opening read-write; answers its outcome (an Outcome of the .cpp file).
  int TryOpen(const std::filesystem::path& file, std::map<std::string, PreferenceValue>& values,
              std::string& reason);
  bool Run(sqlite3_stmt* statement, const char* what);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
