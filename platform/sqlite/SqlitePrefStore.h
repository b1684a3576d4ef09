#pragma once
// The preference store in SQLite: one row per key, WAL journal, synchronous=FULL; the file is
// readable only by its user.
//
// The game calls the store from its one thread and must never wait on the disk there. Every value
// is kept in memory (read at open), so a write is visible to the next read at once; a writer
// thread of the store's own then commits the writes durably, in call order. Writes that pile up
// while a commit runs go into the next commit together (a key written twice is written once), so
// the keys of one call always land in one transaction. A commit that fails is retried, and the
// next one that succeeds writes everything still owed; until then SaveProblem() says why.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/OwedWrites.h"
#include "platform/Services.h"
#include "platform/sqlite/SaveFilesAsFound.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePrefStore : public IPrefStore {
 public:
  enum class State {
    Ok,        // open, values read
    Damaged,   // the file is not a sound database (malformed pages, failed integrity check)
    Unusable,  // cannot be opened at all (missing folder, no permission to read)
  };
  struct Options {
    bool readOnly = false;  // look without ever writing (tools); writes are then refused
    // How long a commit waits for another connection's lock before it counts as failed (writer
    // thread only: the game's thread never waits), and the pause before a failed commit is retried.
    int busyTimeoutMs = 2000;
    int retryDelayMs = 1000;
    // A file that each commit appends two lines to, one as it begins and one once it is on disk:
    // {"commit": "begins" or "done", "values": {key: value, ...}} (a kill test's record of what
    // the game had saved; "" for none). Null values are deletions.
    std::string commitReport = "";
  };
  explicit SqlitePrefStore(std::string file) : SqlitePrefStore(std::move(file), Options{}) {}
  SqlitePrefStore(std::string file, Options options);
  // Waits for the last commit.
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  State state() const { return state_; }
  bool ok() const { return state_ == State::Ok; }
  const std::string& error() const { return error_; }
  const std::string& file() const { return file_; }

  // Copies a damaged file with its journals aside, as they were found before SQLite opened them, as
  // file + ".damaged-N" (and -wal, -journal), N the first free number; returns the copy's path, or
  // "" when it could not be made. A file is damaged when it fails SQLite's integrity check or holds
  // tables other than the game's one.
  std::string SetAsideDamaged() const;

  std::optional<PrefValue> Get(const std::string& key) const override;
  bool WriteBatch(const Writes& writes) override;
  bool DeleteKey(const std::string& key) override;
  bool DeleteAll() override;
  bool ReplaceAll(const std::map<std::string, PrefValue>& values) override;
  std::map<std::string, PrefValue> All() const override { return values_; }
  bool Flush() override;
  std::string SaveProblem() override;
  bool StartOver() override;

 private:
  using Owed = OwedWrites;
  bool RestrictFile();
  void Open();
  void OpenFiles();
  bool HasTables();
  int IntegrityCheck(std::string& verdict);
  bool Prepare();
  void Finalize();
  void Close();
  // Hands the writer thread's log lines to the log; why the last commit failed ("" when it did not).
  std::string LogWriterLines();
  bool Queue(Owed&& owed);
  void WriterLoop();
  bool Commit(const Owed& owed, std::string& why);
  void Report(const char* stage, const Owed& owed) const;
  bool Step(sqlite3_stmt* st);

  std::string file_;
  Options options_;
  State state_ = State::Unusable;
  std::string error_;
  bool readOnly_ = false;
  sqlite3* db_ = nullptr;  // the writer thread's once it runs
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::map<std::string, PrefValue> values_;  // the game's thread only
  SaveFilesAsFound asFound_;                 // until the file is found sound

  // Shared with the writer thread, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;  // the writer: work or stop
  std::condition_variable done_;  // Flush: a commit ended
  Owed owed_;
  bool committing_ = false;
  bool idle_ = false;  // the writer waits for work
  bool stop_ = false;
  bool hurry_ = false;                 // a flush waits: retry without the delay
  uint64_t queued_ = 0;                // writes handed over so far
  uint64_t committed_ = 0;             // of them, on disk
  uint64_t failures_ = 0;              // failed commits so far
  std::string problem_;                // why the last commit failed; "" once one succeeds
  std::vector<std::string> logLines_;  // written by the game's thread (the log is not shared)
  std::thread writer_;
};
