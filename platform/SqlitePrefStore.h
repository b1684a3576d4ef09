#pragma once
// The preference store in SQLite: one row per key, WAL journal, synchronous=FULL so every write is
// on disk when the call returns; the file is readable only by its user.
#include <memory>

#include "platform/Services.h"

struct sqlite3;

class SqlitePrefStore : public IPrefStore {
 public:
  // Opens or creates the database; on failure ok() is false and error() says why.
  explicit SqlitePrefStore(const std::string& file);
  ~SqlitePrefStore() override;
  bool ok() const { return db_ != nullptr; }
  const std::string& error() const { return error_; }

  std::optional<PrefValue> Get(const std::string& key) const override;
  bool SetString(const std::string& key, const std::string& value) override;
  bool SetInt(const std::string& key, int32_t value) override;
  bool WriteBatch(const Writes& writes) override;
  bool DeleteKey(const std::string& key) override;
  bool DeleteAll() override;
  std::map<std::string, PrefValue> All() const override;

 private:
  bool RestrictFile(const std::string& file);
  bool Exec(const char* sql);
  bool Put(const std::string& key, const PrefValue& v);
  sqlite3* db_ = nullptr;
  std::string error_;
};
