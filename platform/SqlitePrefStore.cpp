/*
 * Keeps integers and strings under text keys in one SQLite table. The constructor makes the file
 * private, opens it and sets up the table, leaving the reason in error_ if a step fails; without
 * an open database reads find nothing and writes return false. Single writes go through Put, each
 * a transaction of its own, while WriteBatch wraps several Puts in one so they land together or
 * not at all. Reads rebuild a PrefValue from the type SQLite stored.
 */
#include "platform/SqlitePrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Log.h"

namespace {
// A prepared statement that finalises itself.
struct Stmt {
  sqlite3_stmt* s = nullptr;
  Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Stmt() { sqlite3_finalize(s); }
};

PrefValue Read(sqlite3_stmt* s, int col) {
  PrefValue v;
  if (sqlite3_column_type(s, col) == SQLITE_INTEGER) {
    v.isInt = true;
    v.i = sqlite3_column_int64(s, col);
  } else {
    // By length, not up to the first zero byte: a damaged value is kept whole.
    const unsigned char* t = sqlite3_column_text(s, col);
    // The byte count is asked for after the text, so it is the length of the UTF-8 just returned;
    // a null pointer leaves the string empty.
    if (t) v.s.assign(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(s, col)));
  }
  return v;
}
}  // namespace

// Makes the save file owner-only through its own descriptor. O_NOFOLLOW refuses a symlink at the
// path, so the mode of whatever it points at is never changed.
bool SqlitePrefStore::RestrictFile(const std::string& file) {
  // The mode given here counts only when the file is created; fchmod below brings an existing file
  // to the same one.
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = "cannot open the save file " + file + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fchmod(fd, 0600) == 0;
  if (!ok) error_ = "the save file " + file + " is not a plain file that can be made private";
  close(fd);
  return ok;
}

SqlitePrefStore::SqlitePrefStore(const std::string& file) {
  if (!RestrictFile(file)) return;
  // The journal files SQLite creates beside it are owner-only too; NOFOLLOW keeps SQLite from
  // opening a symlink put in the file's place after the check.
  mode_t old = umask(077);
  int rc =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  // The umask belongs to the whole process, so it goes back before either outcome is handled.
  umask(old);
  if (rc != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, to carry the message, so it still
    // has to be closed.
    error_ = std::string("cannot open the save file ") + file + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_busy_timeout(db_, 2000);
  // The value column has no declared type, so SQLite keeps integers and text as they were bound,
  // and Read can tell them apart.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
      !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)")) {
    error_ = std::string("cannot use the save file ") + file + ": " + sqlite3_errmsg(db_);
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

SqlitePrefStore::~SqlitePrefStore() {
  if (db_) sqlite3_close(db_);
}

bool SqlitePrefStore::Exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
  Log::Error(std::string("save store: ") + (err ? err : "error") + " in " + sql);
  sqlite3_free(err);
  return false;
}

std::optional<PrefValue> SqlitePrefStore::Get(const std::string& key) const {
  if (!db_) return std::nullopt;
  Stmt st(db_, "SELECT value FROM prefs WHERE key = ?1");
  if (!st.s) return std::nullopt;
  sqlite3_bind_text(st.s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
  return Read(st.s, 0);
}

bool SqlitePrefStore::Put(const std::string& key, const PrefValue& v) {
  if (!db_) return false;
  // Overwriting replaces the type along with the value: a key holding the integer 5 that is given
  // the text "5" reads as a string afterwards.
  Stmt st(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  if (!st.s) {
    Log::Error("無法寫入存檔：" + key + ": " + sqlite3_errmsg(db_));
    return false;
  }
  sqlite3_bind_text(st.s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (v.isInt)
    sqlite3_bind_int64(st.s, 2, v.i);
  else
    sqlite3_bind_text(st.s, 2, v.s.c_str(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(st.s) != SQLITE_DONE) {
    Log::Error("無法寫入存檔：" + key + ": " + sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

bool SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
  return Put(key, PrefValue{false, 0, value});
}

bool SqlitePrefStore::SetInt(const std::string& key, int32_t value) { return Put(key, PrefValue{true, value, ""}); }

bool SqlitePrefStore::WriteBatch(const Writes& writes) {
  // IMMEDIATE takes the write lock at once, so a locked database fails here before any key is
  // written. An empty batch just commits and returns true.
  if (!db_ || !Exec("BEGIN IMMEDIATE")) return false;
  for (const auto& [key, value] : writes) {
    if (!Put(key, value)) {
      Exec("ROLLBACK");
      return false;
    }
  }
  if (Exec("COMMIT")) return true;
  // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
  Exec("ROLLBACK");
  return false;
}

bool SqlitePrefStore::DeleteKey(const std::string& key) {
  if (!db_) return false;
  Stmt st(db_, "DELETE FROM prefs WHERE key = ?1");
  sqlite3_bind_text(st.s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  // Deleting a key that is not there also ends in SQLITE_DONE, so it returns true.
  return sqlite3_step(st.s) == SQLITE_DONE;
}

bool SqlitePrefStore::DeleteAll() { return db_ && Exec("DELETE FROM prefs"); }

std::map<std::string, PrefValue> SqlitePrefStore::All() const {
  std::map<std::string, PrefValue> out;
  if (!db_) return out;
  Stmt st(db_, "SELECT key, value FROM prefs ORDER BY key");
  while (st.s && sqlite3_step(st.s) == SQLITE_ROW)
    out[reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0))] = Read(st.s, 1);
  return out;
}
