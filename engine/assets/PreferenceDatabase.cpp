#include "engine/assets/PreferenceDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Stored in the `type` column; never renumber (files outlive builds).
constexpr int TypeInt = 0;
constexpr int TypeFloat = 1;
constexpr int TypeString = 2;

// Waiting this long (milliseconds) for a lock held by another process before giving up.
constexpr int BusyTimeoutMs = 2000;

// Write-ahead log with FULL sync: each commit is appended to the log and synced before the
// write returns, so neither a killed process nor a power cut loses a committed value, and a
// torn append is discarded on the next open. (NORMAL would skip that sync: about 6x faster,
// still safe against a killed process, but a power cut could roll back the latest commits.)
constexpr const char* SyncPragma = "PRAGMA synchronous=FULL";

constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value)";

enum class Outcome { Ok, Damaged, Unavailable };

struct Attempt {
  Outcome outcome = Outcome::Ok;
  std::string reason;
};

// Codes that mean the file itself is unusable, as opposed to busy or out of resources.
bool IsDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_ERROR:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
      return true;
    default:
      return false;
  }
}

Attempt Failure(sqlite3* db, int code, const std::string& what) {
  return {IsDamage(code) ? Outcome::Damaged : Outcome::Unavailable,
          what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

// Runs one statement without parameters; `firstText` receives column 0 of the first row.
Attempt Execute(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (code != SQLITE_OK) return Failure(db, code, sql);
  bool first = true;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    if (first && firstText) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      *firstText = text ? reinterpret_cast<const char*>(text) : "";
    }
    first = false;
  }
  sqlite3_finalize(statement);
  if (code != SQLITE_DONE) return Failure(db, code, sql);
  return {};
}

std::string ColumnString(sqlite3_stmt* statement, int column) {
  const void* bytes = sqlite3_column_blob(statement, column);
  int size = sqlite3_column_bytes(statement, column);
  return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size))
               : std::string();
}

// One row into `values`; a row of an unknown type or with an unfit value is skipped, logged.
void LoadRow(sqlite3_stmt* row, const std::filesystem::path& file,
             std::map<std::string, PreferenceValue>& values) {
  const std::string key = ColumnString(row, 0);
  const int type = sqlite3_column_int(row, 1);
  const int storage = sqlite3_column_type(row, 2);
  if (type == TypeInt && storage == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(row, 2);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      values[key] = static_cast<int>(v);
      return;
    }
  } else if (type == TypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    values[key] = static_cast<float>(sqlite3_column_double(row, 2));
    return;
  } else if (type == TypeFloat && storage == SQLITE_NULL) {
    values[key] = std::numeric_limits<float>::quiet_NaN();  // NaN is stored as NULL
    return;
  } else if (type == TypeString && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
    values[key] = ColumnString(row, 2);
    return;
  }
  Log::Warning("preferences " + file.string() + ": skipping key '" + key + "' with a bad value");
}

void Close(sqlite3* db, std::initializer_list<sqlite3_stmt*> statements) {
  for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
  sqlite3_close_v2(db);
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Renames the file (and its write-ahead log) out of the way; false when nothing could be moved.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return false;
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  movedTo = base;
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(movedTo, ec)); ++n) {
    movedTo = base + "-" + std::to_string(n);
  }
  std::filesystem::rename(file, movedTo, ec);
  if (ec) return false;
  const std::filesystem::path wal = file.string() + "-wal";
  if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, movedTo.string() + "-wal", ec);
  std::filesystem::remove(file.string() + "-shm", ec);  // an index of the log, rebuilt on open
  return true;
}

// Opens the file, checks it and reads every row; the handles are set even on failure so that
// the caller closes them.
Attempt OpenAndLoad(const std::filesystem::path& file,
                    std::map<std::string, PreferenceValue>& values, sqlite3*& db,
                    sqlite3_stmt*& upsert, sqlite3_stmt*& remove, sqlite3_stmt*& removeAll) {
  values.clear();
  int code =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return Failure(db, code, "open");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, BusyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1) return {Outcome::Damaged, "the file is read-only"};

  // Checks and reads come before the switch to the write-ahead log, so that a damaged file is
  // moved aside exactly as it was found.
  std::string check;
  Attempt step = Execute(db, "PRAGMA quick_check", &check);
  if (step.outcome != Outcome::Ok) return step;
  if (check != "ok") return {Outcome::Damaged, "integrity check: " + check};
  if (step = Execute(db, CreateTable); step.outcome != Outcome::Ok) return step;

  sqlite3_stmt* select = nullptr;
  code = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
  if (code != SQLITE_OK) return Failure(db, code, "read");
  while ((code = sqlite3_step(select)) == SQLITE_ROW) LoadRow(select, file, values);
  sqlite3_finalize(select);
  if (code != SQLITE_DONE) return Failure(db, code, "read");

  std::string mode;
  if (step = Execute(db, "PRAGMA journal_mode=WAL", &mode); step.outcome != Outcome::Ok) {
    return step;
  }
  if (mode != "wal") return {Outcome::Unavailable, "write-ahead log refused (mode " + mode + ")"};
  if (step = Execute(db, SyncPragma); step.outcome != Outcome::Ok) return step;

  const char* upsertSql = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
  if ((code = sqlite3_prepare_v3(db, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr)) !=
          SQLITE_OK ||
      (code = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1,
                                 SQLITE_PREPARE_PERSISTENT, &remove, nullptr)) != SQLITE_OK ||
      (code = sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &removeAll,
                                 nullptr)) != SQLITE_OK) {
    return Failure(db, code, "prepare");
  }
  return {};
}

}  // namespace

bool PreferenceDatabase::TryOpen(const std::filesystem::path& file,
                                 std::map<std::string, PreferenceValue>& values, bool& damaged,
                                 std::string& reason) {
  Attempt attempt = OpenAndLoad(file, values, db_, upsert_, delete_, deleteAll_);
  damaged = attempt.outcome == Outcome::Damaged;
  reason = attempt.reason;
  return attempt.outcome == Outcome::Ok;
}

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Open(
    const std::filesystem::path& file, std::map<std::string, PreferenceValue>& values) {
  std::unique_ptr<PreferenceDatabase> db(new PreferenceDatabase());
  bool damaged = false;
  std::string reason;
  bool opened = db->TryOpen(file, values, damaged, reason);
  if (!opened && damaged) {
    db.reset(new PreferenceDatabase());  // closes the damaged file before it is renamed
    std::filesystem::path movedTo;
    if (MoveAside(file, movedTo)) {
      Log::Warning("preferences " + file.string() + " unusable (" + reason + "); moved to " +
                   movedTo.string() + ", starting with an empty store");
      opened = db->TryOpen(file, values, damaged, reason);
    }
  }
  if (!opened) {
    Log::Error("preferences " + file.string() + " cannot be opened (" + reason + ")");
    values.clear();
    return nullptr;
  }
  return db;
}

PreferenceDatabase::~PreferenceDatabase() {
  Close(db_, {upsert_, delete_, deleteAll_});
}

bool PreferenceDatabase::Run(sqlite3_stmt* statement, const char* what) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (code == SQLITE_DONE) return true;
  Log::Error(std::string("preferences: ") + what + " failed: " + sqlite3_errmsg(db_));
  return false;
}

bool PreferenceDatabase::Write(const std::string& key, const PreferenceValue& value) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 2, TypeInt);
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(upsert_, 2, TypeFloat);
    if (std::isnan(*f)) {
      sqlite3_bind_null(upsert_, 3);
    } else {
      sqlite3_bind_double(upsert_, 3, *f);
    }
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_int(upsert_, 2, TypeString);
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  return Run(upsert_, "write");
}

bool PreferenceDatabase::Delete(const std::string& key) {
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Run(delete_, "delete");
}

bool PreferenceDatabase::DeleteAll() {
  return Run(deleteAll_, "delete all");
}

}  // namespace engine
