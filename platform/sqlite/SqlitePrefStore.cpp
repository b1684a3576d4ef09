#include "platform/sqlite/SqlitePrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/Json.h"
#include "platform/Log.h"

namespace {
PrefValue Read(sqlite3_stmt* s, int col) {
  PrefValue v;
  if (sqlite3_column_type(s, col) == SQLITE_INTEGER) {
    v.isInt = true;
    v.i = sqlite3_column_int64(s, col);
  } else {
    const unsigned char* t = sqlite3_column_text(s, col);
    v.s = t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(s, col)) : "";
  }
  return v;
}

bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// What the player is told when a commit fails, by SQLite's primary result code.
std::string Reason(int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL:
      return "磁碟空間已滿";
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return "存檔無法寫入（唯讀）";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "存檔正被其他程式使用";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "存檔檔案已損壞";
    default:
      return "磁碟讀寫錯誤";
  }
}

// A path as the path part of a file: URI.
std::string UriPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

// Runs a statement that returns no rows; the SQLite result code.
int ExecRc(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

const char* kDiskFull = "the disk is full (磁碟空間已滿)";

// SQLite's NOFOLLOW refuses a link anywhere in the path, and many homes are reached through one:
// the save is opened by its folder's real path, so only links at the save's own files are refused.
std::string RealFolderPath(std::string file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path(file);
  const fs::path folder = fs::canonical(path.has_parent_path() ? path.parent_path() : fs::path("."), ec);
  return ec ? std::move(file) : (folder / path.filename()).string();
}

// The table the game keeps its values in; a file holding anything else is not one of its saves.
bool IsOurTable(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  std::string columns;
  if (sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", -1, &st, nullptr) ==
      SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int c = 0; c < 4; ++c)
        columns += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) + (c < 3 ? "," : ";");
  sqlite3_finalize(st);
  return columns == "key,TEXT,1,1;value,,1,0;";
}
}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string file, Options options)
    : file_(RealFolderPath(std::move(file))), options_(std::move(options)) {
  Open();
  if (ok() && !readOnly_) writer_ = std::thread([this] { WriterLoop(); });
}

SqlitePrefStore::~SqlitePrefStore() { Close(); }

// Makes the save file owner-only through its own descriptor. O_NOFOLLOW refuses a symlink at the
// path, so the mode of whatever it points at is never changed. errno tells why it failed.
bool SqlitePrefStore::RestrictFile() {
  const int fd = open(file_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int why = errno;
    error_ = "cannot open the save file " + file_ + ": " + (why == ENOSPC ? kDiskFull : std::strerror(why));
    errno = why;
    return false;
  }
  struct stat st {};
  const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fchmod(fd, 0600) == 0;
  if (!ok) error_ = "the save file " + file_ + " is not a plain file that can be made private";
  close(fd);
  errno = 0;
  return ok;
}

void SqlitePrefStore::Open() {
  asFound_ = {};
  OpenFiles();
  // A start that fails leaves the folder as it was: the files it made go again.
  if (state_ == State::Unusable && !options_.readOnly) asFound_.RemoveCreated(file_);
  if (state_ == State::Ok) asFound_.Forget();
}

void SqlitePrefStore::OpenFiles() {
  const bool readOnly = options_.readOnly;
  readOnly_ = readOnly;
  values_.clear();
  state_ = State::Unusable;
  if (const std::string link = SaveFilesAsFound::Link(file_); !link.empty()) {
    error_ = "the save's file " + link + " is a symbolic link; the game does not write through links";
    return;
  }
  // The bytes as found, before SQLite may fold a journal into the file.
  if (!readOnly && !asFound_.Take(file_, error_)) return;
  // A file that cannot be written at all (read-only disk or file) is still read below.
  if (!readOnly && !RestrictFile()) {
    if (errno != EROFS && errno != EACCES) return;
    error_.clear();
  }
  // The journal files SQLite creates beside it are owner-only too; NOFOLLOW keeps SQLite from
  // opening a symlink put in the file's place after the check.
  mode_t old = umask(077);
  int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOFOLLOW;
  // Only a look, at a file no game has open (no journal beside it): read as it lies, so not even
  // the shared-memory file is made.
  std::error_code ec;
  const bool asItLies = readOnly && !std::filesystem::exists(file_ + "-wal", ec);
  const std::string uri = "file:" + UriPath(file_) + "?immutable=1";
  int rc = asItLies ? sqlite3_open_v2(uri.c_str(), &db_, flags | SQLITE_OPEN_URI, nullptr)
                    : sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
  umask(old);
  auto fail = [&](State state, const std::string& what) {
    state_ = state;
    const bool full = db_ && ((sqlite3_errcode(db_) & 0xff) == SQLITE_FULL || sqlite3_system_errno(db_) == ENOSPC);
    error_ = what + " " + file_ + ": " + (full ? kDiskFull : db_ ? sqlite3_errmsg(db_) : "out of memory");
    Finalize();
    sqlite3_close(db_);
    db_ = nullptr;
  };
  if (rc != SQLITE_OK) return fail(IsDamage(rc) ? State::Damaged : State::Unusable, "cannot open the save file");
  // Until the file is known to be a sound save of ours, closing must not fold its journal into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Opening waits only briefly for another connection: it runs before the first frame.
  sqlite3_busy_timeout(db_, 200);
  readOnly_ = readOnly || sqlite3_db_readonly(db_, "main") == 1;
  // A damaged page may sit anywhere, also in rows a start-up never reads: check them all.
  std::string verdict;
  rc = IntegrityCheck(verdict);
  if (readOnly_ && (rc & 0xff) == SQLITE_CANTOPEN) {
    // A journaled file on a read-only disk has no shared-memory file and cannot get one: nothing
    // else can be writing it, so it is read as it lies.
    sqlite3_close(db_);
    db_ = nullptr;
    rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) return fail(State::Unusable, "cannot open the save file");
    rc = IntegrityCheck(verdict);
  }
  if (verdict == "ok" && !IsOurTable(db_) && HasTables()) verdict = "it holds tables of another program";
  if (verdict != "ok") {
    if (verdict.empty() && !IsDamage(rc)) return fail(State::Unusable, "cannot read the save file");
    state_ = State::Damaged;
    error_ = "the save file " + file_ + " is damaged: " + (verdict.empty() ? sqlite3_errmsg(db_) : verdict);
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  if (!readOnly_) {
    // WAL with a full sync per commit; the journal is copied back into the file every 64 pages and
    // cut back to 256 KB, so a disk that fills up is not made fuller by the journal.
    ExecRc(db_, "PRAGMA journal_mode=WAL");
    ExecRc(db_, "PRAGMA synchronous=FULL");
    ExecRc(db_, "PRAGMA wal_autocheckpoint=64");
    ExecRc(db_, "PRAGMA journal_size_limit=262144");
    rc = ExecRc(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    if (rc == SQLITE_READONLY) {
      readOnly_ = true;
    } else if (rc != SQLITE_OK) {
      return fail(IsDamage(rc) ? State::Damaged : State::Unusable, "cannot use the save file");
    }
  }
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &st, nullptr);
  if (rc == SQLITE_OK) rc = SQLITE_ROW;
  while (rc == SQLITE_ROW && (rc = sqlite3_step(st)) == SQLITE_ROW)
    values_[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = Read(st, 1);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE && !(readOnly_ && rc == SQLITE_ERROR)) {
    return fail(IsDamage(rc) ? State::Damaged : State::Unusable, "cannot read the save file");
  }
  if (readOnly_ && !readOnly) problem_ = Reason(SQLITE_READONLY);
  if (!readOnly_ && !Prepare()) return fail(State::Unusable, "cannot use the save file");
  // A sound save of ours: closing folds the journal back in as usual.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // From here on the connection belongs to the writer thread.
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
  state_ = State::Ok;
}

// Any table at all: a file with none (new, or left by a start that never made its table) holds
// nothing to lose.
bool SqlitePrefStore::HasTables() {
  sqlite3_stmt* st = nullptr;
  bool any = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master", -1, &st, nullptr) != SQLITE_OK;
  if (!any) any = sqlite3_step(st) != SQLITE_DONE;
  sqlite3_finalize(st);
  return any;
}

int SqlitePrefStore::IntegrityCheck(std::string& verdict) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &st, nullptr);
  verdict.clear();
  if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW)
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  return rc;
}

bool SqlitePrefStore::Prepare() {
  auto prep = [&](const char* sql, sqlite3_stmt*& st) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) == SQLITE_OK;
  };
  return prep("BEGIN IMMEDIATE", begin_) && prep("COMMIT", commit_) && prep("ROLLBACK", rollback_) &&
         prep("INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
              upsert_) &&
         prep("DELETE FROM prefs WHERE key = ?1", delete_) && prep("DELETE FROM prefs", deleteAll_);
}

void SqlitePrefStore::Finalize() {
  for (sqlite3_stmt** st : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
}

void SqlitePrefStore::Close() {
  if (writer_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
  }
  LogWriterLines();  // the writer's last words reach the log
  Finalize();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  stop_ = false;
}

std::string SqlitePrefStore::SetAsideDamaged() const {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string why;
  for (int n = 1; n < 1000; ++n) {
    std::string copy = file_ + ".damaged-" + std::to_string(n);
    if (fs::exists(copy, ec) || fs::exists(copy + "-wal", ec) || fs::exists(copy + "-journal", ec)) continue;
    if (asFound_.taken()) {
      if (!asFound_.WriteCopy(copy, why)) break;
      return copy;
    }
    // Opened read-only: nothing was folded in, the files are as found.
    if (!fs::copy_file(file_, copy, ec)) break;
    if (fs::exists(file_ + "-wal", ec)) fs::copy_file(file_ + "-wal", copy + "-wal", ec);
    if (ec) break;
    return copy;
  }
  Log::Error("無法另存損壞的存檔 " + file_ + "：" + (why.empty() ? ec.message() : why));
  return "";
}

bool SqlitePrefStore::StartOver() {
  Close();
  std::error_code ec;
  for (const char* suffix : SaveFilesAsFound::kSuffixes) std::filesystem::remove(file_ + suffix, ec);
  {
    std::lock_guard lock(mutex_);
    owed_ = {};
    problem_.clear();
  }
  options_.readOnly = false;
  Open();
  if (!ok()) {
    Log::Error("無法建立新的存檔：" + error_);
    return false;
  }
  writer_ = std::thread([this] { WriterLoop(); });
  return true;
}

std::optional<PrefValue> SqlitePrefStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool SqlitePrefStore::Queue(Owed&& owed) {
  if (!ok() || readOnly_) return false;
  bool idle;
  {
    std::lock_guard lock(mutex_);
    owed_.Then(std::move(owed));
    ++queued_;
    idle = idle_;
  }
  // A busy writer looks for more when its commit ends; waking it costs the frame a system call.
  if (idle) wake_.notify_one();
  return true;
}

bool SqlitePrefStore::WriteBatch(const Writes& writes) {
  if (!ok()) return false;
  Owed owed;
  for (const auto& [key, value] : writes) {
    values_[key] = value;
    owed.keys[key] = value;
  }
  return Queue(std::move(owed));
}

bool SqlitePrefStore::DeleteKey(const std::string& key) {
  if (!ok()) return false;
  values_.erase(key);
  Owed owed;
  owed.keys[key] = std::nullopt;
  return Queue(std::move(owed));
}

bool SqlitePrefStore::DeleteAll() {
  if (!ok()) return false;
  values_.clear();
  Owed owed;
  owed.clearAll = true;
  return Queue(std::move(owed));
}

bool SqlitePrefStore::Flush() {
  if (!writer_.joinable()) return problem_.empty();
  std::unique_lock lock(mutex_);
  const uint64_t target = queued_, failedBefore = failures_;
  hurry_ = true;
  wake_.notify_one();
  done_.wait(lock, [&] { return committed_ >= target || failures_ > failedBefore; });
  hurry_ = false;
  return committed_ >= target;
}

std::string SqlitePrefStore::SaveProblem() { return LogWriterLines(); }

std::string SqlitePrefStore::LogWriterLines() {
  std::vector<std::string> lines;
  std::string problem;
  {
    std::lock_guard lock(mutex_);
    lines.swap(logLines_);
    problem = problem_;
  }
  for (const auto& line : lines) Log::Error(line);
  return problem;
}

void SqlitePrefStore::WriterLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    idle_ = true;
    wake_.wait(lock, [&] { return stop_ || !owed_.empty(); });
    idle_ = false;
    if (owed_.empty()) break;  // stopping with nothing owed
    Owed work = std::move(owed_);
    owed_ = {};
    const uint64_t upTo = queued_;
    committing_ = true;
    lock.unlock();
    std::string why;
    Report("begins", work);
    const bool committed = Commit(work, why);
    if (committed) Report("done", work);
    lock.lock();
    committing_ = false;
    if (committed) {
      committed_ = upTo;
      if (!problem_.empty()) logLines_.push_back("存檔恢復正常，先前未儲存的進度已寫入");
      problem_.clear();
    } else {
      // Keep what is owed, older under newer, for the next attempt.
      work.Then(std::move(owed_));
      owed_ = std::move(work);
      ++failures_;
      if (problem_ != why) logLines_.push_back("進度無法儲存：" + why + "（" + file_ + "）");
      problem_ = why;
    }
    done_.notify_all();
    if (!committed) {
      if (stop_) break;
      wake_.wait_for(lock, std::chrono::milliseconds(options_.retryDelayMs), [&] { return stop_ || hurry_; });
    }
  }
}

bool SqlitePrefStore::Step(sqlite3_stmt* st) {
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void SqlitePrefStore::Report(const char* stage, const Owed& owed) const {
  if (options_.commitReport.empty()) return;
  Json values = Json::object();
  if (owed.clearAll) values["*"] = nullptr;  // everything before was deleted
  for (const auto& [key, value] : owed.keys)
    values[key] = !value ? Json(nullptr) : value->isInt ? Json(value->i) : Json(value->s);
  // Bytes that are not UTF-8 (a damaged value) are replaced rather than thrown about.
  const Json entry{{"commit", stage}, {"values", values}};
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  // One write of the whole line, so a kill leaves whole lines (and at most a last partial one).
  const int fd = ::open(options_.commitReport.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
  ::close(fd);
}

bool SqlitePrefStore::Commit(const Owed& owed, std::string& why) {
  bool good = Step(begin_);
  if (good && owed.clearAll) good = Step(deleteAll_);
  for (auto it = owed.keys.begin(); good && it != owed.keys.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* st = value ? upsert_ : delete_;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value && value->isInt)
      sqlite3_bind_int64(st, 2, value->i);
    else if (value)
      sqlite3_bind_text(st, 2, value->s.data(), static_cast<int>(value->s.size()), SQLITE_STATIC);
    good = Step(st);
  }
  if (good) good = Step(commit_);
  if (!good) {
    why = Reason(sqlite3_extended_errcode(db_)) + "：" + sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Step(rollback_);
  }
  return good;
}

bool SqlitePrefStore::ReplaceAll(const std::map<std::string, PrefValue>& values) {
  if (!ok() || readOnly_) return false;
  Owed owed;
  owed.clearAll = true;  // the delete-all and the new rows are one commit
  for (const auto& [key, value] : values) owed.keys[key] = value;
  values_ = values;
  return Queue(std::move(owed));
}
