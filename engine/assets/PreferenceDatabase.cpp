#include "engine/assets/PreferenceDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/assets/DamagedFile.h"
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

// Damaged: the file is not a sound preference database (it fails its integrity check, is not
// a database, has another shape, or a folder stands in its place): moved aside, then a new one.
// Unwritable: the file may not or cannot be written now (permissions, a read-only mount, a
// full disk, an I/O error): its values are read and kept in memory for the session, and the
// file is left exactly as it is, since nothing says it is broken.
// Unavailable: busy, locked or out of resources: memory only, file untouched.
enum class Outcome { Ok, Damaged, Unwritable, Unavailable };

struct Attempt {
  Outcome outcome = Outcome::Ok;
  std::string reason;
};

Outcome Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
      return Outcome::Damaged;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
      return Outcome::Unwritable;
    default:
      return Outcome::Unavailable;
  }
}

// SQLite's message, with the operating system's reason when there is one ("disk I/O error
// (No space left on device)").
Attempt Failure(sqlite3* db, int code, const std::string& what) {
  std::string reason = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  if (const int system = db ? sqlite3_system_errno(db) : 0; system != 0)
    reason += std::string(" (") + std::strerror(system) + ")";
  return {Classify(code), reason};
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

// Moves the damaged file (and its write-ahead log) out of the way; false when it could not be.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return false;
  const std::optional<std::filesystem::path> aside = DamagedFile::MoveAside(file);
  if (!aside) return false;
  movedTo = *aside;
  const std::filesystem::path wal = file.string() + "-wal";
  if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, movedTo.string() + "-wal", ec);
  std::filesystem::remove(file.string() + "-shm", ec);  // an index of the log, rebuilt on open
  return true;
}

// Reads every row into `values`.
Attempt ReadRows(sqlite3* db, const std::filesystem::path& file,
                 std::map<std::string, PreferenceValue>& values) {
  sqlite3_stmt* select = nullptr;
  int code = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
  if (code != SQLITE_OK) return Failure(db, code, "read");
  while ((code = sqlite3_step(select)) == SQLITE_ROW) LoadRow(select, file, values);
  sqlite3_finalize(select);
  if (code != SQLITE_DONE) return Failure(db, code, "read");
  return {};
}

// "file:" URI of a path: every byte but unreserved ones percent-encoded, so no character of
// the path can read as a URI parameter.
std::string FileUri(const std::filesystem::path& file, const char* parameters) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?" + parameters;
}

// Reads the rows of a file this process may not write, without writing anything: first as a
// normal read-only reader (which sees a write-ahead log when its index can be opened), then,
// when even that needs a write the folder refuses, as an immutable file.
Attempt LoadReadOnly(const std::filesystem::path& file,
                     std::map<std::string, PreferenceValue>& values) {
  Attempt attempt;
  for (const char* parameters : {"mode=ro", "immutable=1"}) {
    values.clear();
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(FileUri(file, parameters).c_str(), &db,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      sqlite3_busy_timeout(db, BusyTimeoutMs);
      attempt = ReadRows(db, file, values);
    } else {
      attempt = Failure(db, code, "open read-only");
    }
    sqlite3_close_v2(db);
    if (attempt.outcome == Outcome::Ok) return attempt;
  }
  values.clear();
  return attempt;
}

// Opens the file, checks it and reads every row; the handles are set even on failure so that
// the caller closes them.
Attempt OpenAndLoad(const std::filesystem::path& file,
                    std::map<std::string, PreferenceValue>& values, sqlite3*& db,
                    sqlite3_stmt*& upsert, sqlite3_stmt*& remove, sqlite3_stmt*& removeAll) {
  values.clear();
  std::error_code ec;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(file, ec)))
    return {Outcome::Damaged, "a folder stands in the file's place"};
  int code =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return Failure(db, code, "open");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, BusyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1) return {Outcome::Unwritable, "the file is read-only"};

  // Checks and reads come before the switch to the write-ahead log, so that a damaged file is
  // moved aside exactly as it was found.
  std::string check;
  Attempt step = Execute(db, "PRAGMA quick_check", &check);
  if (step.outcome != Outcome::Ok) return step;
  if (check != "ok") return {Outcome::Damaged, "integrity check: " + check};
  if (step = Execute(db, CreateTable); step.outcome != Outcome::Ok) return step;

  if (step = ReadRows(db, file, values); step.outcome != Outcome::Ok) return step;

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

// The log and its index that a failed open may leave behind (an empty log, a torn index, on a
// full disk): removed when the attempt made them, so the folder stays as it was found.
class AttemptLeftovers {
 public:
  explicit AttemptLeftovers(const std::filesystem::path& file)
      : wal_(file.string() + "-wal"), shm_(file.string() + "-shm") {
    std::error_code ec;
    hadWal_ = std::filesystem::exists(std::filesystem::symlink_status(wal_, ec));
    hadShm_ = std::filesystem::exists(std::filesystem::symlink_status(shm_, ec));
  }
  void Remove() const {
    std::error_code ec;
    if (!hadWal_ && std::filesystem::is_regular_file(wal_, ec) &&
        std::filesystem::file_size(wal_, ec) == 0)
      std::filesystem::remove(wal_, ec);
    if (!hadShm_ && std::filesystem::is_regular_file(shm_, ec)) std::filesystem::remove(shm_, ec);
  }

 private:
  std::filesystem::path wal_, shm_;
  bool hadWal_ = false, hadShm_ = false;
};

}  // namespace

int PreferenceDatabase::TryOpen(const std::filesystem::path& file,
                                std::map<std::string, PreferenceValue>& values,
                                std::string& reason) {
  Attempt attempt = OpenAndLoad(file, values, db_, upsert_, delete_, deleteAll_);
  reason = attempt.reason;
  return static_cast<int>(attempt.outcome);
}

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Open(
    const std::filesystem::path& file, std::map<std::string, PreferenceValue>& values) {
  std::unique_ptr<PreferenceDatabase> db(new PreferenceDatabase());
  std::string reason;
  const AttemptLeftovers leftovers(file);
  auto outcome = static_cast<Outcome>(db->TryOpen(file, values, reason));
  if (outcome == Outcome::Damaged) {
    db.reset(new PreferenceDatabase());  // closes the damaged file before it is renamed
    std::filesystem::path movedTo;
    if (MoveAside(file, movedTo)) {
      Log::Warning("preferences " + file.string() + " unusable (" + reason + "); moved to " +
                   movedTo.string() + ", starting with an empty store");
      outcome = static_cast<Outcome>(db->TryOpen(file, values, reason));
    }
  }
  if (outcome == Outcome::Ok) return db;
  db.reset();  // lets go of the file before it is read another way
  values.clear();
  std::error_code ec;
  if (outcome == Outcome::Unwritable && std::filesystem::is_regular_file(file, ec)) {
    const Attempt read = LoadReadOnly(file, values);
    leftovers.Remove();
    if (read.outcome == Outcome::Ok) {
      Log::Warning(
          "preferences " + file.string() + " cannot be written (" + reason + "); its " +
          std::to_string(values.size()) +
          " values are read, this session's changes are kept in memory only and the file is "
          "left as it is");
    } else {
      Log::Error("preferences " + file.string() + " cannot be written (" + reason + ") nor read (" +
                 read.reason + "); kept in memory only, the file is left as it is");
    }
    return nullptr;
  }
  Log::Error("preferences " + file.string() + " cannot be opened (" + reason +
             "); kept in memory only");
  return nullptr;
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
