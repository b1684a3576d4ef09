#pragma once
// Preference store kept in memory, for tests; it saves synchronously, as a store without threads
// does. failWrites makes every write fail (disk full) until it is cleared.
#include "platform/Services.h"

class MemoryPrefStore : public IPrefStore {
 public:
  std::optional<PrefValue> Get(const std::string& key) const override;
  bool WriteBatch(const Writes& writes) override;
  bool DeleteKey(const std::string& key) override;
  bool DeleteAll() override;
  bool ReplaceAll(const std::map<std::string, PrefValue>& values) override;
  std::map<std::string, PrefValue> All() const override { return values; }
  std::string SaveProblem() override { return problem; }
  std::map<std::string, PrefValue> values;
  bool failWrites = false;
  int writes = 0;
  std::string problem;  // why the last write failed; "" after one succeeds

 private:
  bool Refused(const std::string& what);
};
