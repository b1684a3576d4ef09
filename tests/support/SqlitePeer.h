#pragma once
// A second connection to a save file, as another program would hold one: to look at what is really
// on disk, to hold its lock, or to record every row the store writes.
#include <sqlite3.h>

#include <string>
#include <vector>

struct SqlitePeer {
  sqlite3* db = nullptr;
  explicit SqlitePeer(const std::string& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_busy_timeout(db, 5000);
  }
  ~SqlitePeer() { sqlite3_close(db); }
  SqlitePeer(const SqlitePeer&) = delete;
  SqlitePeer& operator=(const SqlitePeer&) = delete;

  // The SQLite result code of a statement without rows.
  int Exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
  // Each row's columns joined by '=', one string per row.
  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        row += (c ? "=" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "NULL");
      }
      rows.push_back(row);
    }
    sqlite3_finalize(st);
    return rows;
  }
  // The stored rows as "key=value", by key.
  std::vector<std::string> Prefs() { return Rows("SELECT key, value FROM prefs ORDER BY key"); }
  // From now on every row the store inserts or changes is also recorded in the table "written".
  void RecordWrites() {
    Exec("CREATE TABLE written (key, value)");
    Exec("CREATE TRIGGER on_insert AFTER INSERT ON prefs BEGIN INSERT INTO written VALUES (NEW.key, NEW.value); END");
    Exec("CREATE TRIGGER on_update AFTER UPDATE ON prefs BEGIN INSERT INTO written VALUES (NEW.key, NEW.value); END");
  }
};
